#include "shell/slide_pager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/headless_driver.h"
#include "tests/support/test_name.h"

namespace {

using engine::TouchPhase;
using Mode = pellorim::SlidePager::Mode;

// Five pages, no side margins: W = 320 and the flick distance is 32.
struct PagerHarness {
    engine::Console console;
    engine::Engine eng{{}, console};
    testing_support::HeadlessDriver drive{eng};
    std::unique_ptr<engine::SceneKit> kit = eng.makeKit();
    std::shared_ptr<engine::Group> screen = std::make_shared<engine::Group>();
    std::vector<int> settledOn;  ///< pageIndex at each run of the settle action
    int cardTaps = 0;
    std::unique_ptr<pellorim::SlidePager> pager;

    PagerHarness() {
        eng.stage.root().insert(screen);
        std::vector<std::shared_ptr<engine::Group>> pages;
        for (int i = 0; i < 5; ++i) pages.push_back(pellorim::SlidePager::newPage(*kit));
        auto card = eng.stage.newImage(*pages[0], "card.png", 150, 142, 160, 200);
        card->onTap = [this](const engine::TapEvent&) { ++cardTaps; return true; };
        pager = std::make_unique<pellorim::SlidePager>(*kit, *screen, pages, 225.0f,
                                                       [this] { settledOn.push_back(pager->pageIndex()); });
    }
    void send(TouchPhase phase, float x, double t) { pager->onSlideTouch({phase, x, 240, 0, 240, t, 1, nullptr}); }
    /// Press at x 160, then the finger's places (x, ms after the press); the last is the release.
    void finger(const std::vector<std::pair<float, double>>& path) {
        const double t0 = eng.now();
        send(TouchPhase::Began, 160, t0);
        for (size_t i = 0; i < path.size(); ++i)
            send(i + 1 == path.size() ? TouchPhase::Ended : TouchPhase::Moved, path[i].first, t0 + path[i].second);
    }
    /// Frames until the slide settles; the ms it took.
    double settle() {
        const double from = eng.now();
        for (int i = 0; i < 600 && pager->sliding(); ++i) eng.stepFrame();
        return eng.now() - from;
    }
};

struct EdgeCase {
    std::string name;
    int startPage;                               ///< from 1, snapped to first
    std::function<void(PagerHarness&)> act;      ///< what the finger does
    std::optional<float> stripAfterAct;          ///< where the strip stands right after
    std::optional<double> slideMs;               ///< how long the slide then takes
    int endPage;                                 ///< from 1
    int settles;
    int cardTaps = 0;
};
std::ostream& operator<<(std::ostream& os, const EdgeCase& c) { return os << c.name; }

class PagerEdgeCases : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(PagerEdgeCases, EndWhereTheyShould) {
    const auto& c = GetParam();
    PagerHarness h;
    h.pager->goToPage(c.startPage, Mode::Snap);
    c.act(h);
    if (c.stripAfterAct) {
        EXPECT_NEAR(h.pager->strip().x, *c.stripAfterAct, 0.01);
    }
    const double took = h.settle();
    if (c.slideMs) {
        EXPECT_NEAR(took, *c.slideMs, h.eng.frameMs() + 1e-6);
    }
    EXPECT_EQ(h.pager->pageIndex() + 1, c.endPage);
    EXPECT_FLOAT_EQ(h.pager->strip().x, -320.0f * static_cast<float>(c.endPage - 1));
    EXPECT_EQ(static_cast<int>(h.settledOn.size()), c.settles);
    for (int index : h.settledOn) EXPECT_EQ(index + 1, c.endPage) << "the settle action sees the page";
    EXPECT_EQ(h.cardTaps, c.cardTaps);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PagerEdgeCases,
    ::testing::Values(
        // A 200 ms flick of 40 to the left on page 2 turns: from -360 the rest (280) takes 350 ms.
        EdgeCase{"FlickLeftTurnsAndSlidesTheRest", 2,
                 [](PagerHarness& h) { h.finger({{140, 100}, {120, 200}, {120, 200}}); }, -360, 350, 3, 1},
        EdgeCase{"ShortFlickSlidesBack", 2,
                 [](PagerHarness& h) { h.finger({{150, 100}, {140, 200}, {140, 200}}); }, -340, 25, 2, 1},
        EdgeCase{"SlowDragOf170Turns", 2,
                 [](PagerHarness& h) { h.finger({{60, 250}, {-10, 500}, {-10, 500}}); }, -490, 187.5, 3, 1},
        EdgeCase{"SlowDragOf150SlidesBack", 2,
                 [](PagerHarness& h) { h.finger({{60, 250}, {10, 500}, {10, 500}}); }, -470, 187.5, 2, 1},
        // Past the first page the strip follows at 0.3, and even a fast long flick stays.
        EdgeCase{"DampedPastTheFirstPageNeverTurns", 1,
                 [](PagerHarness& h) { h.finger({{260, 100}, {300, 150}, {300, 150}}); }, 42, 52.5, 1, 1},
        // Left (damped) then right within 300 ms, net 40 to the left: the last page stays.
        EdgeCase{"LastPageLeftThenRightKeepsIt", 5,
                 [](PagerHarness& h) { h.finger({{100, 100}, {120, 200}, {120, 250}}); }, -1280 - 60 * 0.3f + 20,
                 2 / 320.0 * 400, 5, 1},
        // The fourth page's settle action sees page index 3 (the arcade picker's 75).
        EdgeCase{"SettlingOnTheFourthPage", 3,
                 [](PagerHarness& h) { h.finger({{130, 100}, {110, 150}, {110, 150}}); }, std::nullopt, std::nullopt, 4,
                 1},
        EdgeCase{"SnapShowsAPageAtOnceWithoutSettling", 1, [](PagerHarness& h) { h.pager->goToPage(3, Mode::Snap); },
                 -640, 0, 3, 0},
        EdgeCase{"RightArrowSlidesOnePageIn400Ms", 1, [](PagerHarness& h) { h.drive.tap(287, 225); },
                 std::nullopt, 400 - 1000.0 / 60, 2, 1},
        EdgeCase{"TapOnACardKeepsThePageAndRunsTheCard", 1, [](PagerHarness& h) { h.drive.tap(160, 200); },
                 std::nullopt, std::nullopt, 1, 1, 1}),
    testing_support::ByCaseName{});

TEST(SlidePager, PitchAndFlickDistanceCountTheSideMargins) {
    engine::Console console;
    engine::Engine eng{{}, console};
    eng.stage.setScreen(-20, 0, 2);
    auto kit = eng.makeKit();
    auto screen = std::make_shared<engine::Group>();
    pellorim::SlidePager pager(*kit, *screen, {pellorim::SlidePager::newPage(*kit)}, 200);
    EXPECT_FLOAT_EQ(pager.pagePitch(), 400);
    EXPECT_FLOAT_EQ(pager.flickDistance(), 36);
}

TEST(SlidePager, CleanUpStopsTouchesAndTheRunningSlide) {
    PagerHarness h;
    h.pager->goToPage(2, Mode::Move);
    h.eng.stepFrame();
    h.pager->cleanUp();
    const float at = h.pager->strip().x;
    h.send(TouchPhase::Began, 160, h.eng.now());
    h.send(TouchPhase::Moved, 100, h.eng.now());
    for (int i = 0; i < 60; ++i) h.eng.stepFrame();
    EXPECT_FLOAT_EQ(h.pager->strip().x, at);
    EXPECT_TRUE(h.settledOn.empty());
}

}  // namespace
