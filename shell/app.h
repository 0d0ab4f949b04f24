#pragma once
// The one context of a run of the game: the folders, sound, the outside services, their
// settings and the session record. Every scene gets it beside its kit; tests build a
// fresh one each. The engine itself stays behind it: scenes reach the engine's
// facilities only through their kit.
#include <functional>
#include <memory>
#include <string>

#include "engine/kit/scene_kit.h"
#include "engine/scene/engine_link.h"
#include "engine/scene/scene.h"
#include "engine/services/services.h"
#include "engine/storage/storage.h"
#include "engine/text/charset_registry.h"
#include "shell/banner_positions.h"
#include "shell/service_settings.h"
#include "shell/session_state.h"
#include "shell/sound_setting.h"

namespace engine {
class Audio;
}

namespace pellorim {

class App {
public:
    App(engine::EngineLink engine, engine::Storage& storage, engine::Audio& audio,
        engine::Services& services, engine::CharsetRegistry& charsets, ServiceSettings settings);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    engine::Storage& storage;
    engine::Audio& audio;
    engine::Services& services;
    /// The character sets of the effect texts (bitmap fonts and device-font sheets).
    engine::CharsetRegistry& charsets;
    engine::Console& console;

    ServiceSettings settings;
    SessionState session;
    /// The only writer of the session's `soundValue` and of "sound.txt".
    SoundSetting sound;
    BannerPositions banner;
    /// Whether the player is signed in to the social-gaming service; recorded, never read.
    bool socialSignedIn = false;

    engine::Stage& stage() { return stage_; }
    /// The root display group of the game (made at start-up); the scenes' view lies in it.
    engine::Group& root();
    /// The kit of what lives as long as the run (start-up listeners).
    engine::SceneKit& appKit() { return *appKit_; }
    /// A kit of its own for an owner that outlives scenes (the round's system listener,
    /// its suspension panel); it ends when the owner drops it.
    std::unique_ptr<engine::SceneKit> makeOwnerKit();

    using SceneFactory = std::function<std::unique_ptr<engine::Scene>(engine::SceneKit&)>;
    void registerScene(const std::string& name, SceneFactory factory);
    bool isSceneRegistered(const std::string& name) const;

    const engine::PlatformInfo& platform() const { return platform_; }
    const std::string& platformName() const { return platform_.platformName; }
    const std::string& model() const { return platform_.model; }
    bool onIPhoneOS() const { return platformName() == "iPhone OS"; }
    bool onAndroid() const { return platformName() == "Android"; }

    /// The device's idle timer on or off (off: the screen neither dims nor locks).
    void setIdleTimer(bool on);

    /// Records an analytics event.
    void logEvent(const std::string& name);

    // The display-object and timer helper of the phone engine.
    /// An image of a size centred at a point, inserted into a group.
    std::shared_ptr<engine::ImageRect> newObject(engine::Group& group, const std::string& file,
                                                 float width, float height, float cx, float cy);
    /// Text shown sharp on dense screens, anchored by its alignment.
    std::shared_ptr<engine::Text> newRetinaText(engine::Group& group, const std::string& text, float x,
                                                float y, const std::string& font, float size,
                                                engine::TextAlign align, engine::Color color);
    /// Puts the scenes' view into the root group and changes to the first scene.
    void startScenes(const std::string& first);

private:
    engine::EngineLink engine_;
    engine::Stage& stage_;
    const engine::PlatformInfo& platform_;
    std::unique_ptr<engine::SceneKit> appKit_;
    std::shared_ptr<engine::Group> root_;
};

}  // namespace pellorim
