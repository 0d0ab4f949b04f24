#pragma once
// The desktop platform: one resizable, high-DPI window showing the stage through the
// letterbox, SDL's input as the engine's, and the main loop paced to the engine's frame
// rate. A frame whose picture would not change is not drawn again, so an idle screen
// costs next to nothing.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/sdl/display_renderer.h"
#include "engine/sdl/event_translator.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/image_cache.h"
#include "engine/sdl/text_cache.h"
#include "engine/sdl/window_size.h"

namespace engine::sdl {

struct BackendOptions {
    std::filesystem::path resources;
    std::optional<WindowSize> window;  ///< unset: the largest 2:3 window that fits
    bool fullscreen = false;
    int frames = 0;                    ///< stop after this many frames; 0 runs until quit
    std::filesystem::path screenshot;  ///< PNG of the last frame, if set
    std::string title = "Pellorim";
};

class SdlBackend {
public:
    /// Opens the window; `ready()` says whether that worked.
    SdlBackend(Engine& engine, BackendOptions options);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool ready() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }

    /// Runs frames until the game or the system ends the program; returns its exit status.
    int run();

private:
    bool openWindow();
    void updateGeometry();
    void syncTextInput();
    void syncIdleTimer();
    /// Draws unless nothing changed since the last drawn frame; says whether it drew.
    bool drawFrame(bool force);
    bool saveScreenshot();
    double nowMs() const;

    Engine& engine_;
    BackendOptions options_;
    bool sdlReady_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<FontLibrary> fonts_;
    std::unique_ptr<ImageCache> images_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<DisplayRenderer> display_;
    EventTranslator events_;
    Letterbox box_;
    std::uint64_t drawnSignature_ = 0;
    bool drawnOnce_ = false;
};

}  // namespace engine::sdl
