#pragma once
// The one context of a run of the game: the engine, the folders, sound, the outside
// services, their settings and the session record. Every scene gets it; tests build a
// fresh one each.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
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
    App(engine::Engine& engine, engine::Storage& storage, engine::Audio& audio,
        engine::Services& services, engine::CharsetRegistry& charsets, ServiceSettings settings);

    engine::Engine& engine;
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

    engine::Stage& stage() { return engine.stage; }
    /// The root display group of the game (made at start-up); the scenes' view lies in it.
    engine::Group& root();
    /// Owner of what outlives every scene (start-up listeners, the round's system listener).
    engine::Scope& appScope() { return appScope_; }

    const std::string& platformName() const { return engine.platform().platformName; }
    const std::string& model() const { return engine.platform().model; }
    bool onIPhoneOS() const { return platformName() == "iPhone OS"; }
    bool onAndroid() const { return platformName() == "Android"; }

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
    engine::FrameTimers& game() { return engine.game; }
    engine::FrameTimerId performAfterDelay(double seconds, std::function<void()> fn, int times,
                                           engine::Scope& scope) {
        return engine.game.performAfterDelay(seconds, std::move(fn), times, &scope);
    }

private:
    engine::Scope appScope_;
    std::shared_ptr<engine::Group> root_;
};

}  // namespace pellorim
