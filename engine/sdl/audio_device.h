#pragma once
// The sound backend of a desktop run: SDL_mixer on the default sound device, or, where
// there is no device, the headless backend, which keeps every sound's timing and
// completions so the game plays on silently.
#include <filesystem>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/base/console.h"

namespace engine::sdl {

/// Opens sound; says in one console line when the game will be silent.
std::unique_ptr<Audio> openAudio(const std::filesystem::path& resources, Console& console, double nowMs);

}  // namespace engine::sdl
