// The scene kit: what a scene hands to it never runs once the kit has ended, whatever is
// still registered with the engine, and long-lived scopes keep only what still runs.
#include "engine/kit/scene_kit.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/alert.h"
#include "tests/support/captured_console.h"
#include "tests/support/headless_driver.h"

namespace {

struct KitFixture : ::testing::Test {
    testing_support::CapturedConsole console;
    engine::Engine eng{{}, console};
    testing_support::HeadlessDriver drive{eng};
    std::unique_ptr<engine::SceneKit> kit = eng.makeKit();

    KitFixture() { console.capture(false); }
};

TEST_F(KitFixture, NothingGivenToAnEndedKitRuns) {
    int runs = 0;
    auto target = eng.stage.newRect(eng.stage.root(), 0, 0, 320, 480);
    kit->after(10, [&] { ++runs; });
    kit->performAfterDelay(0.1, [&] { ++runs; });
    kit->tween(target, {.time = 50, .x = 10, .onComplete = [&] { ++runs; }});
    kit->onKey([&](const engine::KeyEvent&) { return ++runs > 0; });
    kit->onSystemEvent([&](const engine::SystemEvent&) { ++runs; });
    kit->onFrame([&](double) { ++runs; });
    kit->onTouch(*target, [&](const engine::TouchEvent&) { return ++runs > 0; });
    kit->onTap(*target, [&](const engine::TapEvent&) { return ++runs > 0; });
    kit->end();

    // The handlers on the object outlive the kit; they are disarmed all the same.
    ASSERT_TRUE(target->onTouch);
    drive.tap(100, 100);
    drive.pressKey(engine::Key::Back);
    drive.systemEvent(engine::SystemEventType::ApplicationSuspend);
    drive.advanceMs(500);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(drive.pressKey(engine::Key::Back));
}

TEST_F(KitFixture, AChildEndsWithItsParentOrOnItsOwn) {
    int parentRuns = 0, childRuns = 0;
    auto child = kit->child();
    child->onFrame([&](double) { ++childRuns; });
    kit->onFrame([&](double) { ++parentRuns; });
    drive.frames(1);
    child.reset();  // ends the child alone
    drive.frames(1);
    EXPECT_EQ(childRuns, 1);
    EXPECT_EQ(parentRuns, 2);
    EXPECT_EQ(kit->scope().size(), 1u);  // the child's link went with it

    auto second = kit->child();
    second->onFrame([&](double) { ++childRuns; });
    kit->end();
    EXPECT_FALSE(second->alive());
    drive.frames(2);
    EXPECT_EQ(childRuns, 1);
}

TEST_F(KitFixture, ALongLivedScopeForgetsWhatEndedByItself) {
    for (int i = 0; i < 100; ++i) kit->after(10, [] {});
    for (int i = 0; i < 100; ++i) kit->performAfterDelay(0.01, [] {});
    auto target = eng.stage.newRect(eng.stage.root(), 0, 0, 1, 1);
    for (int i = 0; i < 100; ++i) kit->tween(target, {.time = 10, .x = 1});
    EXPECT_EQ(kit->scope().size(), 300u);
    drive.advanceMs(100);
    EXPECT_EQ(kit->scope().size(), 0u);
    const auto id = kit->onFrame([](double) {});
    kit->removeFrameListener(id);
    drive.frames(1);
    EXPECT_EQ(kit->scope().size(), 0u);
}

TEST_F(KitFixture, AChangeAskedByAnEndedKitIsDropped) {
    int built = 0;
    eng.scenes.registerScene("other", [&](engine::SceneKit& k) {
        ++built;
        struct Empty : engine::Scene {
            using engine::Scene::Scene;
            std::shared_ptr<engine::Group> create() override { return std::make_shared<engine::Group>(); }
        };
        return std::make_unique<Empty>(k);
    });
    kit->end();
    kit->gotoScene("other");
    drive.frames(2);
    EXPECT_EQ(built, 0);
}

TEST_F(KitFixture, AnAlertGoesWithItsOpenerAndNeverReportsToIt) {
    int reports = 0;
    auto opener = kit->child();
    auto alert = engine::Alert::show(*opener, {"Sure you want to quit?", "All progress will be lost.",
                                               {"Quit Game", "Nevermind"},
                                               [&](const engine::AlertEvent&) { ++reports; }});
    ASSERT_TRUE(alert->isOpen());
    opener.reset();
    EXPECT_FALSE(alert->isOpen());
    EXPECT_EQ(eng.stage.overlay().numChildren(), 0u);
    drive.pressKey(engine::Key::Back);
    EXPECT_EQ(reports, 0);
}

TEST_F(KitFixture, AnAlertThatDismissesOnAnOutsideTapCountsItAsCancelled) {
    std::vector<engine::AlertEvent> reports;
    engine::Alert::show(*kit, {.title = "Sure you want to quit?",
                               .message = "All progress will be lost.",
                               .buttons = {"Quit Game", "Nevermind"},
                               .onComplete = [&](const engine::AlertEvent& e) { reports.push_back(e); },
                               .dismissOnOutsideTap = true});
    drive.tap(160, 20);  // far above the card
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].cancelled());
}

/// Metrics that say every character is one unit per point wide.
struct WideMetrics : engine::FontMetrics {
    float width(const std::string& text, const std::string&, float size) const override {
        return static_cast<float>(text.size()) * size;
    }
};

TEST(TextMetrics, ATextMadeBeforeTheMetricsChangeMeasuresWithTheNewOnes) {
    engine::Stage stage(320, 480);
    auto text = stage.newText(stage.root(), "abcd", 0, 0, "Verdana", 10);
    const float estimated = text->width();
    stage.setMetrics(std::make_shared<WideMetrics>());  // the old metrics are freed here
    EXPECT_FLOAT_EQ(text->width(), 40);
    EXPECT_NE(estimated, 40);
    EXPECT_FLOAT_EQ(text->leftOffset(), -20);
}

TEST(TextMetrics, ATextOutlivesItsStage) {
    std::shared_ptr<engine::Text> text;
    {
        engine::Stage stage(320, 480);
        text = stage.newText(stage.root(), "abcd", 0, 0, "Verdana", 10);
        text->removeSelf();
    }
    EXPECT_GT(text->width(), 0);
}

}  // namespace
