#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/image_button.h"
#include "tests/support/headless_driver.h"

namespace {

using engine::TouchEvent;
using engine::TouchPhase;

struct TouchFixture : ::testing::Test {
    engine::Console console;
    engine::Engine eng{{}, console};
    std::unique_ptr<engine::SceneKit> kit = eng.makeKit();
    testing_support::HeadlessDriver drive{eng};
    std::vector<std::string> log;

    std::shared_ptr<engine::Rect> listeningRect(const std::string& name, float left, float top,
                                                bool handles) {
        auto r = eng.stage.newRect(eng.stage.root(), left, top, 100, 100);
        r->onTouch = [this, name, handles](const TouchEvent& e) {
            log.push_back(name + ":" + std::string(engine::phaseName(e.phase)));
            return handles;
        };
        return r;
    }
};

TEST_F(TouchFixture, UnhandledTouchGoesOnToObjectsBelowHandledStops) {
    listeningRect("bottom", 0, 0, true);
    listeningRect("middle", 0, 0, true);
    listeningRect("top", 0, 0, false);
    drive.touch(TouchPhase::Began, 50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "middle:began"}));
}

TEST_F(TouchFixture, ObjectsAtOpacityZeroOrHiddenTakeNoTouches) {
    listeningRect("under", 0, 0, true);
    auto clear = listeningRect("clear", 0, 0, true);
    auto hidden = listeningRect("hidden", 0, 0, true);
    clear->alpha = 0;
    hidden->isVisible = false;
    drive.touch(TouchPhase::Began, 50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"under:began"}));
}

TEST_F(TouchFixture, GroupTakesTouchesWhereAChildLiesAfterItsChildren) {
    auto group = eng.stage.newGroup(eng.stage.root());
    group->x = 200;
    eng.stage.newImage(*group, "card.png", 40, 40, 0, 100);  // at content (200, 100)
    group->onTouch = [this](const TouchEvent&) {
        log.push_back("group");
        return true;
    };
    drive.touch(TouchPhase::Began, 210, 110);
    drive.touch(TouchPhase::Ended, 210, 110);
    drive.touch(TouchPhase::Began, 100, 100);  // nothing of the group there
    EXPECT_EQ(log, (std::vector<std::string>{"group", "group"}));
}

TEST_F(TouchFixture, FocusedObjectGetsTheRestOfTheTouchWherever) {
    auto target = listeningRect("focus", 0, 0, true);
    listeningRect("other", 200, 0, true);
    target->onTouch = [this, t = target.get()](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) eng.touches.setFocus(t);
        log.push_back("focus:" + std::string(engine::phaseName(e.phase)));
        return true;
    };
    drive.touch(TouchPhase::Began, 50, 50);
    drive.touch(TouchPhase::Moved, 250, 50);
    drive.touch(TouchPhase::Ended, 250, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"focus:began", "focus:moved", "focus:ended"}));
}

TEST_F(TouchFixture, TapsPassARaisedTouchBlocker) {
    auto card = eng.stage.newImage(eng.stage.root(), "arrow.png", 40, 40, 50, 50);
    int taps = 0, cardTouches = 0;
    card->onTap = [&](const engine::TapEvent&) { ++taps; return true; };
    card->onTouch = [&](const TouchEvent&) { ++cardTouches; return true; };
    auto blocker = eng.stage.newRect(eng.stage.root(), 0, 0, 320, 480, engine::Color::black());
    blocker->alpha = 0.9f;
    blocker->onTouch = [](const TouchEvent&) { return true; };
    drive.tap(50, 50);
    EXPECT_EQ(cardTouches, 0);
    EXPECT_EQ(taps, 1);

    blocker->alpha = 0;  // idle blocker in front: the card takes touches again
    drive.tap(50, 50);
    EXPECT_EQ(cardTouches, 2);
}

TEST_F(TouchFixture, MovingFarIsNoTap) {
    auto card = eng.stage.newImage(eng.stage.root(), "card.png", 200, 200, 100, 100);
    int taps = 0;
    card->onTap = [&](const engine::TapEvent&) { ++taps; return true; };
    drive.drag(50, 100, 150, 100, 200);
    EXPECT_EQ(taps, 0);
    drive.drag(50, 100, 55, 100, 200);
    EXPECT_EQ(taps, 1);
}

TEST_F(TouchFixture, RotatedAndScaledObjectsAreHitWhereTheyAreDrawn) {
    auto bar = eng.stage.newImage(eng.stage.root(), "bar.png", 100, 10, 160, 240);
    bar->rotation = 90;  // now 10 wide and 100 tall
    int hits = 0;
    bar->onTouch = [&](const TouchEvent&) { ++hits; return true; };
    drive.touch(TouchPhase::Began, 160, 200);
    drive.touch(TouchPhase::Ended, 160, 200);
    drive.touch(TouchPhase::Began, 200, 240);
    EXPECT_EQ(hits, 2);
}

TEST_F(TouchFixture, ButtonReleasesOnlyWhenTheTouchEndsInside) {
    std::vector<std::string> events;
    auto button = engine::ImageButton::make(
        *kit, eng.stage.root(),
        {"blankButton.png", "blankButtonFlipped.png", 200, 50, 160, 250, "bt01",
         [&](const engine::ButtonEvent& e) { events.push_back(std::string(e.phase == engine::ButtonPhase::Press ? "press" : "release") + ":" + e.id); }});
    drive.touch(TouchPhase::Began, 160, 250);
    EXPECT_TRUE(button->isPressed());
    drive.touch(TouchPhase::Moved, 160, 350);  // slid off: normal image again
    EXPECT_FALSE(button->isPressed());
    drive.touch(TouchPhase::Ended, 160, 350);
    EXPECT_EQ(events, (std::vector<std::string>{"press:bt01"}));

    drive.tap(160, 250);
    EXPECT_EQ(events.back(), "release:bt01");

    button->isEnabled = false;
    events.clear();
    drive.tap(160, 250);
    EXPECT_TRUE(events.empty());
}

TEST_F(TouchFixture, HandlerRemovingItsOwnObjectIsSafe) {
    auto r = listeningRect("self", 0, 0, true);
    r->onTouch = [raw = r.get()](const TouchEvent&) {
        raw->removeSelf();
        return true;
    };
    r.reset();
    drive.touch(TouchPhase::Began, 50, 50);
    EXPECT_EQ(eng.stage.root().numChildren(), 0u);
}

}  // namespace
