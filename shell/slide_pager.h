#pragma once
// A strip of full-width pages that follows the finger. A release turns one page on a flick
// (at most 300 ms and at least a tenth of the visible width) or after a slower drag past
// half a page; otherwise the strip slides back. Past the first or last page the strip
// follows at 0.3 of the finger, and a release after such a damped move never turns.
// Slides ease out at 400 ms per page pitch, then the screen's settle action runs.
// Arrows on the pages step one page on a tap.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/kit/scene_kit.h"

namespace pellorim {

class SlidePager {
public:
    enum class Mode { Snap, Move };

    static constexpr double kFlickMs = 300;
    static constexpr float kDamping = 0.3f;
    static constexpr double kSlideMsPerPitch = 400;

    /// Puts the pages side by side in a strip in front of `screen`'s content so far, adds the
    /// arrows at `arrowY` and listens for touches on the strip. Pages are the screen's own
    /// groups (see `newPage`).
    SlidePager(engine::SceneKit& kit, engine::Group& screen,
               std::vector<std::shared_ptr<engine::Group>> pages, float arrowY,
               std::function<void()> settleAction = nullptr);
    ~SlidePager();
    SlidePager(const SlidePager&) = delete;
    SlidePager& operator=(const SlidePager&) = delete;

    /// A page group that begins with the blank canvas every page lies on.
    static std::shared_ptr<engine::Group> newPage(engine::SceneKit& kit);

    /// Page n from 1: "snap" puts the strip there at once (no settle action), "move" slides.
    void goToPage(int n, Mode mode);
    /// The strip's touch handler; it never takes the focus and never handles the touch.
    bool onSlideTouch(const engine::TouchEvent& event);
    /// A slide has come to rest.
    void onPageSettled();
    /// Stops listening and stops a running slide.
    void cleanUp();

    int pageIndex() const { return pageIndex_; }  ///< from 0
    int lastPage() const { return lastPage_; }
    float pagePitch() const { return pitch_; }
    float flickDistance() const { return flickDistance_; }
    engine::Group& strip() { return *strip_; }
    bool sliding() const { return slide_.has_value(); }

private:
    void slideTo(float target);
    void stopSlide();
    float restX(int index) const { return -static_cast<float>(index) * pitch_; }

    engine::SceneKit& kit_;
    std::shared_ptr<engine::Group> strip_;
    std::function<void()> settleAction_;
    float pitch_ = 320, flickDistance_ = 32;
    int pageIndex_ = 0, lastPage_ = 0;
    float touchStartX_ = 0, touchLastX_ = 0;
    double touchStartTime_ = 0;
    float moveFactor_ = 1;
    std::optional<engine::TweenId> slide_;
    bool listening_ = true;
};

}  // namespace pellorim
