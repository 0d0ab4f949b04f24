#include "engine/sdl/event_translator.h"

namespace engine::sdl {

using Pointer = PointerTracker::Pointer;
using Source = PointerTracker::Source;

void EventTranslator::setGeometry(const Letterbox& box, int drawableWidth, int drawableHeight,
                                  float pixelsPerPointX, float pixelsPerPointY) {
    box_ = box;
    drawableWidth_ = drawableWidth;
    drawableHeight_ = drawableHeight;
    pixelsPerPointX_ = pixelsPerPointX;
    pixelsPerPointY_ = pixelsPerPointY;
}

void EventTranslator::requestExit() {
    if (exitRequested_) return;
    exitRequested_ = true;
    engine_.queueSystemEvent(SystemEventType::ApplicationExit);
}

void EventTranslator::installDefaultKeys() {
    engine_.keys.setDefaultHandler([this](const KeyEvent& e) {
        if (e.key == Key::Back && e.phase == KeyPhase::Up) requestExit();
    });
}

void EventTranslator::setSuspended(bool suspended) {
    if (suspended == suspended_) return;
    suspended_ = suspended;
    engine_.queueSystemEvent(suspended ? SystemEventType::ApplicationSuspend : SystemEventType::ApplicationResume);
}

void EventTranslator::queueTouch(std::optional<TouchPhase> phase, float deviceX, float deviceY) {
    if (!phase) return;
    lastTouch_ = box_.toContent(deviceX, deviceY);
    engine_.queueTouch(*phase, lastTouch_.x, lastTouch_.y);
}

void EventTranslator::queue(const KeyMapper::Result& result) {
    if (auto* key = std::get_if<KeyEvent>(&result)) {
        engine_.queueKey(*key);
    } else if (auto* text = std::get_if<TextInputEvent>(&result)) {
        if (text->key == "paste") pasteClipboard();
        else engine_.queueTextInput(text->text, text->key);
    }
}

void EventTranslator::pasteClipboard() {
    // Arrives as typed text: the field keeps what one line can hold of it.
    char* clip = SDL_GetClipboardText();
    if (clip && *clip) engine_.queueTextInput(clip);
    SDL_free(clip);
}

void EventTranslator::handleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            resized_ = true;
            repaint_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN: repaint_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (auto phase = pointer_.cancel()) engine_.queueTouch(*phase, lastTouch_.x, lastTouch_.y);
            setSuspended(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setSuspended(false);
            repaint_ = true;
            break;
        case SDL_WINDOWEVENT_CLOSE: requestExit(); break;
        default: break;
    }
}

void EventTranslator::handleKey(const SDL_KeyboardEvent& e) {
    if (e.type == SDL_KEYDOWN)
        queue(keys_.down(e.keysym.sym, e.keysym.mod, e.repeat != 0, engine_.keyboardShown()));
    else
        queue(keys_.up(e.keysym.sym));
}

void EventTranslator::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: requestExit(); break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT:
            if (engine_.keyboardShown()) engine_.queueTextInput(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) break;
            const Pointer p{Source::Mouse, event.button.which, 0};
            const float x = static_cast<float>(event.button.x) * pixelsPerPointX_;
            const float y = static_cast<float>(event.button.y) * pixelsPerPointY_;
            queueTouch(event.type == SDL_MOUSEBUTTONDOWN ? pointer_.press(p) : pointer_.release(p), x, y);
            break;
        }
        case SDL_MOUSEMOTION: {
            const Pointer p{Source::Mouse, event.motion.which, 0};
            queueTouch(pointer_.move(p), static_cast<float>(event.motion.x) * pixelsPerPointX_,
                       static_cast<float>(event.motion.y) * pixelsPerPointY_);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Pointer p{Source::Finger, event.tfinger.touchId, event.tfinger.fingerId};
            const float x = event.tfinger.x * static_cast<float>(drawableWidth_);
            const float y = event.tfinger.y * static_cast<float>(drawableHeight_);
            if (event.type == SDL_FINGERDOWN) queueTouch(pointer_.press(p), x, y);
            else if (event.type == SDL_FINGERUP) queueTouch(pointer_.release(p), x, y);
            else queueTouch(pointer_.move(p), x, y);
            break;
        }
        default: break;
    }
}

}  // namespace engine::sdl
