#pragma once
// Owns what a run of the game needs around the engine: the folders, sound, the outside
// services and the app context; registers the scenes and runs the start-up sequence.
// The desktop program and the tests build the game the same way through it.
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/services/services.h"
#include "engine/storage/storage.h"
#include "engine/text/charset_registry.h"
#include "fonts/descriptor_library.h"
#include "shell/app.h"

namespace pellorim {

/// Makes the outside services once the folders and the service settings are known.
using ServicesFactory =
    std::function<engine::Services(engine::Engine&, const engine::Storage&, const ServiceSettings&)>;

class GameHost {
public:
    GameHost(engine::Engine& engine, std::filesystem::path documents, std::filesystem::path resources,
             std::unique_ptr<engine::Audio> audio, const ServicesFactory& makeServices);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    App& app() { return *app_; }
    engine::Storage& storage() { return storage_; }
    engine::Audio& audio() { return *audio_; }

    /// Registers the scenes, then runs the start-up sequence (it ends by asking for `menu`):
    /// the live one unless another is given.
    void start(const std::function<void(App&)>& registerScenes, const std::function<void(App&)>& startup = {});

private:
    engine::Engine& engine_;
    engine::Storage storage_;
    std::unique_ptr<engine::Audio> audio_;
    engine::Services services_;
    fonts::DescriptorLibrary descriptors_;
    engine::CharsetRegistry charsets_;
    std::unique_ptr<App> app_;
};

}  // namespace pellorim
