#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "tests/support/captured_console.h"
#include "tests/support/headless_driver.h"

namespace {

// A scene that starts one of everything and counts what runs.
struct Counts {
    int built = 0, cleanUps = 0, timer = 0, frameTimer = 0, tweenDone = 0, key = 0, system = 0,
        frame = 0;
};

class BusyScene : public engine::Scene {
public:
    BusyScene(engine::SceneKit& kit, Counts& c, bool withCleanUp) : engine::Scene(kit), c_(c), cleanUp_(withCleanUp) {}
    std::shared_ptr<engine::Group> create() override {
        ++c_.built;
        auto group = std::make_shared<engine::Group>();
        auto img = kit().stage().newImage(*group, "a.png", 10, 10);
        kit().after(500, [this] { ++c_.timer; });
        kit().performAfterDelay(0.5, [this] { ++c_.frameTimer; });
        kit().tween(img, {.time = 500, .x = 10, .onComplete = [this] { ++c_.tweenDone; }});
        kit().onKey([this](const engine::KeyEvent&) { ++c_.key; return false; });
        kit().onSystemEvent([this](const engine::SystemEvent&) { ++c_.system; });
        kit().onFrame([this](double) { ++c_.frame; });
        return group;
    }
    bool hasCleanUp() const override { return cleanUp_; }
    void cleanUp() override { ++c_.cleanUps; }

private:
    Counts& c_;
    bool cleanUp_;
};

struct SceneFixture : ::testing::Test {
    testing_support::CapturedConsole console;
    engine::Engine eng{{}, console};
    testing_support::HeadlessDriver drive{eng};
    Counts first, second;

    SceneFixture() {
        console.capture(false);
        eng.stage.root().insert(eng.scenes.view());
        eng.scenes.registerScene("first", [this](engine::SceneKit& k) { return std::make_unique<BusyScene>(k, first, true); });
        eng.scenes.registerScene("second", [this](engine::SceneKit& k) { return std::make_unique<BusyScene>(k, second, false); });
    }
};

TEST_F(SceneFixture, NothingOfALeftSceneRunsAndCleanUpRunsOnce) {
    eng.scenes.gotoScene("first");
    drive.frames(1);
    ASSERT_EQ(eng.scenes.currentName(), "first");
    eng.scenes.gotoScene("second", "moveFromRight");
    drive.frames(1);  // the change is applied at the end of this frame
    const int framesSoFar = first.frame;
    EXPECT_EQ(first.cleanUps, 1);
    drive.advanceMs(2000);
    drive.pressKey(engine::Key::Back);
    drive.systemEvent(engine::SystemEventType::ApplicationSuspend);
    EXPECT_EQ(first.timer + first.frameTimer + first.tweenDone + first.key + first.system, 0);
    EXPECT_EQ(first.frame, framesSoFar);
    EXPECT_EQ(first.cleanUps, 1);
    // The new scene's own things do run.
    EXPECT_EQ(second.timer, 1);
    EXPECT_EQ(second.frameTimer, 1);
    EXPECT_EQ(second.tweenDone, 1);
    EXPECT_EQ(second.key, 2);
    EXPECT_EQ(second.system, 1);
}

TEST_F(SceneFixture, EveryEntryBuildsAFreshSceneAndTheOldGroupIsDiscarded) {
    eng.scenes.gotoScene("first");
    drive.frames(1);
    std::weak_ptr<engine::DisplayObject> oldGroup = eng.scenes.view()->childAt(0);
    eng.scenes.gotoScene("second", "moveFromLeft");
    drive.advanceMs(1000);
    EXPECT_TRUE(oldGroup.expired());
    EXPECT_EQ(eng.scenes.view()->numChildren(), 1u);
    eng.scenes.gotoScene("first");
    drive.frames(1);
    EXPECT_EQ(first.built, 2);
}

TEST_F(SceneFixture, UnknownSceneOrEffectChangesNothing) {
    eng.scenes.gotoScene("first");
    drive.frames(1);
    eng.scenes.gotoScene("nowhere");
    eng.scenes.gotoScene("second", "spin");
    drive.frames(2);
    EXPECT_EQ(eng.scenes.currentName(), "first");
    EXPECT_TRUE(console.saw("Scene not found: nowhere"));
    EXPECT_TRUE(console.saw("spin"));
}

TEST_F(SceneFixture, TouchesAreHeldBackDuringATransition) {
    eng.scenes.gotoScene("first");
    drive.frames(1);
    eng.scenes.gotoScene("second", "moveFromRight");
    drive.frames(1);
    EXPECT_TRUE(eng.scenes.inTransition());
    int touches = 0;
    auto r = eng.stage.newRect(eng.stage.root(), 0, 0, 320, 480);
    r->onTouch = [&](const engine::TouchEvent&) { ++touches; return true; };
    drive.tap(100, 100);
    EXPECT_EQ(touches, 0);
    drive.advanceMs(1000);
    EXPECT_FALSE(eng.scenes.inTransition());
    drive.tap(100, 100);
    EXPECT_EQ(touches, 2);
}

TEST_F(SceneFixture, ChangeDuringATransitionEndsItThenGoesAhead) {
    eng.scenes.gotoScene("first");
    drive.frames(1);
    eng.scenes.gotoScene("second", "moveFromRight");
    drive.frames(2);
    ASSERT_TRUE(eng.scenes.inTransition());
    eng.scenes.gotoScene("first", "moveFromLeft");
    eng.scenes.gotoScene("first", "moveFromLeft");  // a second tap asking the same again
    drive.frames(1);
    EXPECT_EQ(eng.scenes.currentName(), "first");
    EXPECT_EQ(first.built, 2);
    EXPECT_EQ(eng.scenes.view()->numChildren(), 2u) << "the second scene is now sliding out";
    drive.advanceMs(1000);
    EXPECT_EQ(eng.scenes.view()->numChildren(), 1u);
}

}  // namespace
