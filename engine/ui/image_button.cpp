#include "engine/ui/image_button.h"

namespace engine {

std::shared_ptr<ImageButton> ImageButton::make(SceneKit& kit, Group& parent, ImageButtonSpec spec) {
    auto button = std::make_shared<ImageButton>(kit, std::move(spec));
    parent.insert(button);
    return button;
}

ImageButton::ImageButton(SceneKit& kit, ImageButtonSpec spec)
    : touches_(kit.touchDispatcher()), watch_(kit.scope().watch()), spec_(std::move(spec)) {
    if (spec_.onEvent) spec_.onEvent = watch_.guard(std::move(spec_.onEvent));
    x = spec_.x;
    y = spec_.y;
    normal_ = std::make_shared<ImageRect>(spec_.defaultFile, spec_.width, spec_.height);
    over_ = std::make_shared<ImageRect>(spec_.overFile.empty() ? spec_.defaultFile : spec_.overFile,
                                        spec_.width, spec_.height);
    over_->isVisible = false;
    insert(normal_);
    insert(over_);
    // The handler lives on the button itself, so it can never outlive it.
    onTouch = [this](const TouchEvent& e) { return handleTouch(e); };
}

bool ImageButton::inside(float px, float py) const {
    return normal_->containsLocal(normal_->contentToLocal({px, py}));
}

void ImageButton::showPressed(bool pressed) {
    pressed_ = pressed;
    normal_->isVisible = !pressed;
    over_->isVisible = pressed;
}

void ImageButton::emit(ButtonPhase phase) {
    if (!spec_.onEvent) return;
    auto fn = spec_.onEvent;  // the event may replace or remove this button
    fn(ButtonEvent{phase, spec_.id, this});
}

bool ImageButton::handleTouch(const TouchEvent& e) {
    if (!isEnabled) {
        if (tracking_) {
            tracking_ = false;
            showPressed(false);
            touches_.setFocus(nullptr);
        }
        return false;
    }
    switch (e.phase) {
        case TouchPhase::Began:
            touches_.setFocus(this);
            tracking_ = true;
            showPressed(true);
            emit(ButtonPhase::Press);
            return true;
        case TouchPhase::Moved:
            if (tracking_) showPressed(inside(e.x, e.y));
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            const bool release = tracking_ && e.phase == TouchPhase::Ended && inside(e.x, e.y);
            tracking_ = false;
            showPressed(false);
            touches_.setFocus(nullptr);
            if (release) emit(ButtonPhase::Release);
            return true;
        }
    }
    return true;
}

}  // namespace engine
