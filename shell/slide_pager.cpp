#include "shell/slide_pager.h"

#include <algorithm>
#include <cmath>

namespace pellorim {

SlidePager::SlidePager(engine::SceneKit& kit, engine::Group& screen,
                       std::vector<std::shared_ptr<engine::Group>> pages, float arrowY,
                       std::function<void()> settleAction)
    : kit_(kit), strip_(kit.stage().newGroup(screen)),
      settleAction_(std::move(settleAction)) {
    const float margin = std::fabs(kit.stage().screenOriginX());
    // A pitch wider than the visible screen keeps a neighbour page's overflowing art out
    // of sight at rest.
    pitch_ = 320 + 4 * margin;
    flickDistance_ = kit.stage().visibleWidth() / 10;
    lastPage_ = std::max(0, static_cast<int>(pages.size()) - 1);

    for (size_t k = 0; k < pages.size(); ++k) {
        auto& page = pages[k];
        page->x = static_cast<float>(k) * pitch_;
        page->y = 0;
        strip_->insert(page);
        const int number = static_cast<int>(k) + 1;
        if (static_cast<int>(k) < lastPage_) {
            auto right = kit.stage().newImage(*page, "right.png", 32, 32, 287, arrowY);
            kit.onTap(*right, [this, number](const engine::TapEvent&) {
                goToPage(number + 1, Mode::Move);
                return true;
            });
        }
        if (k > 0) {
            auto left = kit.stage().newImage(*page, "left.png", 32, 32, 33, arrowY);
            kit.onTap(*left, [this, number](const engine::TapEvent&) {
                goToPage(number - 1, Mode::Move);
                return true;
            });
        }
    }
    kit.onTouch(*strip_, [this](const engine::TouchEvent& e) { return onSlideTouch(e); });
}

SlidePager::~SlidePager() { cleanUp(); }

std::shared_ptr<engine::Group> SlidePager::newPage(engine::SceneKit& kit) {
    auto page = std::make_shared<engine::Group>();
    kit.stage().newImage(*page, "blankCanvas.png", 360, 480, 160, 240);
    return page;
}

void SlidePager::stopSlide() {
    if (slide_) kit_.cancelTween(*slide_);
    slide_.reset();
}

void SlidePager::goToPage(int n, Mode mode) {
    if (!listening_) return;
    stopSlide();
    pageIndex_ = std::clamp(n - 1, 0, lastPage_);
    if (mode == Mode::Snap) strip_->x = restX(pageIndex_);
    else slideTo(restX(pageIndex_));
}

void SlidePager::slideTo(float target) {
    stopSlide();
    const double time = std::fabs(strip_->x - target) / pitch_ * kSlideMsPerPitch;
    slide_ = kit_.tween(strip_, {.time = time, .easing = engine::Easing::OutQuad, .x = target,
                                 .onComplete = [this] { onPageSettled(); }});
}

bool SlidePager::onSlideTouch(const engine::TouchEvent& e) {
    if (!listening_) return false;
    switch (e.phase) {
        case engine::TouchPhase::Began:
            stopSlide();  // the strip stays where it is; pageIndex keeps the slide's target
            touchStartX_ = touchLastX_ = e.x;
            touchStartTime_ = e.time;
            break;
        case engine::TouchPhase::Moved: {
            const float delta = e.x - touchLastX_;
            const bool pastFirst = pageIndex_ == 0 && delta > 0;
            const bool pastLast = pageIndex_ == lastPage_ && delta < 0;
            const float factor = (pastFirst || pastLast) ? kDamping : 1.0f;
            strip_->x += delta * factor;
            touchLastX_ = e.x;
            moveFactor_ = factor;
            break;
        }
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled: {
            const double duration = e.time - touchStartTime_;
            const float travel = e.x - touchStartX_;
            const float offset = std::fabs(strip_->x + static_cast<float>(pageIndex_) * pitch_);
            const bool flick = duration <= kFlickMs && std::fabs(travel) >= flickDistance_;
            const bool dragged = duration > kFlickMs && offset >= pitch_ * 0.5f;
            if (moveFactor_ == 1.0f && (flick || dragged)) {
                if (travel < 0) pageIndex_ = std::min(pageIndex_ + 1, lastPage_);
                else if (travel > 0) pageIndex_ = std::max(pageIndex_ - 1, 0);
            }
            slideTo(restX(pageIndex_));
            break;
        }
    }
    return false;
}

void SlidePager::onPageSettled() {
    slide_.reset();
    if (strip_->x != restX(pageIndex_)) strip_->x = restX(pageIndex_);
    if (settleAction_) settleAction_();
}

void SlidePager::cleanUp() {
    listening_ = false;
    stopSlide();
    if (strip_) strip_->onTouch = nullptr;
}

}  // namespace pellorim
