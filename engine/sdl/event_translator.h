#pragma once
// Turns SDL's events into the engine's input: touches in content units through the
// letterbox, hardware keys, typed text, life-cycle events. The window's own needs (a new
// size, a repaint) are left as flags for the backend.
#include <utility>

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/sdl/key_mapper.h"
#include "engine/sdl/letterbox.h"
#include "engine/sdl/pointer_tracker.h"

namespace engine::sdl {

class EventTranslator {
public:
    explicit EventTranslator(Engine& engine) : engine_(engine) {}

    /// The window's geometry: the letterbox of its drawable and the drawable's pixels per
    /// window point (above 1 on high-DPI screens).
    void setGeometry(const Letterbox& box, int drawableWidth, int drawableHeight,
                     float pixelsPerPointX, float pixelsPerPointY);

    void handle(const SDL_Event& event);

    /// Makes an unconsumed "back" leave the program on its "up", as the phone leaves the
    /// app; the game may set a default handler of its own afterwards.
    void installDefaultKeys();

    /// Sends "applicationExit" once; the backend leaves its loop after the frame that
    /// delivers it.
    void requestExit();
    bool exitRequested() const { return exitRequested_; }
    bool suspended() const { return suspended_; }

    /// Whether the window changed size, or needs painting again, since the last call.
    bool takeResized() { return std::exchange(resized_, false); }
    bool takeRepaint() { return std::exchange(repaint_, false); }

private:
    void handleWindow(const SDL_WindowEvent& e);
    void handleKey(const SDL_KeyboardEvent& e);
    void setSuspended(bool suspended);
    void queueTouch(std::optional<TouchPhase> phase, float deviceX, float deviceY);
    void queue(const KeyMapper::Result& result);
    void pasteClipboard();

    Engine& engine_;
    KeyMapper keys_;
    PointerTracker pointer_;
    Letterbox box_;
    Point lastTouch_;  ///< content units; a cancelled touch ends where it was last seen
    int drawableWidth_ = 1, drawableHeight_ = 1;
    float pixelsPerPointX_ = 1, pixelsPerPointY_ = 1;
    bool exitRequested_ = false;
    bool suspended_ = false;
    bool resized_ = false;
    bool repaint_ = false;
};

}  // namespace engine::sdl
