#pragma once
// The base of everything modal (alerts, the social-gaming board): a group on the stage's
// overlay, in front of everything, over a dim layer across the whole visible screen that
// takes every touch and tap. While it is open it takes every key from the screens below;
// the "back" key (its "up", after a "down" seen while it is open) calls `onBack`. A tap
// that began on the dim layer calls `onOutsideTap`, so the release that opened the
// overlay never closes it again. It runs on a kit of its own, which ends on `closeOverlay`.
#include <memory>

#include "engine/base/key_arming.h"
#include "engine/display/group.h"
#include "engine/display/rect.h"
#include "engine/kit/scene_kit.h"

namespace engine {

class ModalOverlay : public Group {
public:
    bool isOpen() const { return open_; }

protected:
    /// `kit` is the overlay's own (a child of its opener's, or one of a long-lived owner).
    explicit ModalOverlay(std::unique_ptr<SceneKit> kit);

    /// Puts the overlay in front on the stage's overlay, lays the dim layer and takes the
    /// keys; the subclass builds its card after this.
    void openOverlay(Color dim);
    /// Ends the kit and takes the overlay off the screen; false when already closed.
    bool closeOverlay();

    virtual void onBack() {}
    virtual void onOutsideTap() {}
    /// Whether this overlay is the one in front; those below only hold the keys.
    bool isTopmost() const;

    SceneKit& kit() { return *kit_; }
    Stage& stage() { return kit_->stage(); }

private:
    bool onKey(const KeyEvent& event);

    std::unique_ptr<SceneKit> kit_;
    KeyArming back_{false};
    bool open_ = false;
    bool pressed_ = false;
};

}  // namespace engine
