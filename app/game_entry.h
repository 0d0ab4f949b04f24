#pragma once
// Where the program hands over to the game: everything the game needs to know about its
// run, and the one call that starts it.
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "shell/game_host.h"

struct GameOptions {
    std::filesystem::path documents;  ///< the writable per-installation folder
    std::filesystem::path resources;  ///< the read-only folder of shipped files
    /// Opens sound: SDL_mixer on the sound device, or the silent headless backend where
    /// there is none.
    std::function<std::unique_ptr<engine::Audio>()> openAudio;
};

/// Builds the game on a ready engine: sound, the outside services, the scenes, then the
/// start-up sequence. The game lives as long as the returned host.
std::unique_ptr<pellorim::GameHost> startGame(engine::Engine& engine, const GameOptions& options);
