#include "engine/ui/modal_overlay.h"

namespace engine {

ModalOverlay::ModalOverlay(std::unique_ptr<SceneKit> kit) : kit_(std::move(kit)) {}

void ModalOverlay::openOverlay(Color dimColor) {
    Stage& s = kit_->stage();
    s.overlay().insert(shared_from_this());
    auto dim = s.newRect(*this, s.screenOriginX(), s.screenOriginY(), s.visibleWidth(), s.visibleHeight(), dimColor);
    // The handlers live on the overlay's own layer and its kit ends with the overlay.
    kit_->onTouch(*dim, [this](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) pressed_ = true;
        return true;
    });
    kit_->onTap(*dim, [this](const TapEvent&) {
        if (pressed_ && isTopmost()) onOutsideTap();
        return true;
    });
    open_ = true;
    kit_->onModalKey([this](const KeyEvent& e) { return onKey(e); });
    // An opener that goes takes its overlay with it.
    kit_->scope().onEnd([weak = std::weak_ptr<DisplayObject>(shared_from_this())] {
        auto self = std::static_pointer_cast<ModalOverlay>(weak.lock());
        if (!self || !self->open_) return;
        self->open_ = false;
        self->removeSelf();
    });
}

bool ModalOverlay::closeOverlay() {
    if (!open_) return false;
    open_ = false;
    auto self = shared_from_this();  // removing it may drop the last reference
    kit_->end();
    removeSelf();
    return true;
}

bool ModalOverlay::isTopmost() const {
    const auto& layer = kit_->stage().overlay().children();
    for (auto it = layer.rbegin(); it != layer.rend(); ++it)
        if (auto* o = dynamic_cast<const ModalOverlay*>(it->get()); o && o->open_) return o == this;
    return false;
}

bool ModalOverlay::onKey(const KeyEvent& event) {
    if (!open_ || !isTopmost()) return true;  // one below the top one just holds the keys
    if (back_.feed(event)) onBack();
    return true;
}

}  // namespace engine
