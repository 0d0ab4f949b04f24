#include "engine/ui/alert.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/test_name.h"
#include "tests/ui/ui_fixture.h"

namespace {

using engine::Alert;
using engine::AlertEvent;
using testing_support::HeadlessDriver;

class AlertTest : public ui_testing::UiTest {
protected:
    std::vector<AlertEvent> reports;

    std::shared_ptr<Alert> showRating() {
        return Alert::show(*kit, {"Help support an indie developer", "Rate our app?",
                               {"Rate Pellorim", "Maybe Later", "Stop Bugging Me"},
                               [this](const AlertEvent& ev) { reports.push_back(ev); }});
    }
    void tapText(const std::string& text) {
        auto* t = driver.text(text, true);
        ASSERT_NE(t, nullptr) << text;
        driver.tapObject(*t);
    }
};

struct ButtonCase {
    std::string label;
    int index;
};
void PrintTo(const ButtonCase& c, std::ostream* out) { *out << '"' << c.label << "\" is button " << c.index; }

class AlertButtons : public AlertTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(AlertButtons, EachButtonReportsItsIndexOnceAndCloses) {
    auto alert = showRating();
    tapText(GetParam().label);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].action, engine::AlertAction::Clicked);
    EXPECT_EQ(reports[0].index, GetParam().index);
    EXPECT_FALSE(alert->isOpen());
    EXPECT_EQ(driver.text("Rate our app?"), nullptr);
    EXPECT_EQ(e.stage.overlay().numChildren(), 0u);

    // Neither a tap where the button was, nor back, nor dismiss reports again.
    driver.tap(160, 240);
    driver.pressKey(engine::Key::Back);
    alert->dismiss();
    EXPECT_EQ(reports.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rating, AlertButtons,
                         ::testing::Values(ButtonCase{"Rate Pellorim", 1}, ButtonCase{"Maybe Later", 2},
                                           ButtonCase{"Stop Bugging Me", 3}),
                         [](const auto& info) { return testing_support::testNameOf(info.param.label); });

TEST_F(AlertTest, ShowsTitleMessageAndButtonsInOrderTopToBottom) {
    showRating();
    std::vector<float> ys;
    for (const char* t : {"Rate our app?", "Rate Pellorim", "Maybe Later", "Stop Bugging Me"}) {
        auto* text = driver.text(t, true);
        ASSERT_NE(text, nullptr) << t;
        ys.push_back(HeadlessDriver::contentPosition(*text).y);
    }
    EXPECT_TRUE(std::is_sorted(ys.begin(), ys.end()));
    auto* title = driver.text("Help support an indie developer", true);
    ASSERT_NE(title, nullptr) << "a smaller size keeps the title on one line";
    EXPECT_EQ(title->font(), "Verdana-Bold");
    EXPECT_LT(HeadlessDriver::contentPosition(*title).y, ys.front());
}

TEST_F(AlertTest, ATitleTooLongForOneLineWrapsWithEveryWord) {
    const std::string longTitle = "A title far too long to stand on one line of the card at any size";
    Alert::show(*kit, {longTitle, "", {"OK"}, {}});
    std::string joined;
    for (auto* t : driver.allTexts(true))
        if (t->font() == "Verdana-Bold" && t->text() != "OK") joined += (joined.empty() ? "" : " ") + t->text();
    EXPECT_EQ(joined, longTitle);
    EXPECT_EQ(driver.text(longTitle), nullptr);
}

TEST_F(AlertTest, ALineEndInTheMessageStartsANewLine) {
    Alert::show(*kit, {"ERROR", "The network said:\nno connection", {"OK"}, {}});
    EXPECT_NE(driver.text("The network said:", true), nullptr);
    EXPECT_NE(driver.text("no connection", true), nullptr);
}

TEST_F(AlertTest, BackCancelsAndIsConsumed) {
    int screenHeard = 0;
    e.keys.addListener([&](const engine::KeyEvent&) { ++screenHeard; return false; });
    int defaults = 0;
    e.keys.setDefaultHandler([&](const engine::KeyEvent&) { ++defaults; });
    auto alert = showRating();

    EXPECT_TRUE(driver.key(engine::Key::Back, engine::KeyPhase::Down));
    EXPECT_TRUE(alert->isOpen());
    EXPECT_TRUE(driver.key(engine::Key::Back, engine::KeyPhase::Up));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].cancelled());
    EXPECT_EQ(reports[0].index, 0);
    EXPECT_FALSE(alert->isOpen());
    EXPECT_EQ(screenHeard, 0);
    EXPECT_EQ(defaults, 0);

    // With the alert gone the screen hears the keys again.
    driver.pressKey(engine::Key::Back);
    EXPECT_EQ(screenHeard, 2);
}

TEST_F(AlertTest, BackHeldBeforeTheAlertDoesNotCancelIt) {
    driver.key(engine::Key::Back, engine::KeyPhase::Down);
    auto alert = showRating();
    EXPECT_TRUE(driver.key(engine::Key::Back, engine::KeyPhase::Up));
    EXPECT_TRUE(alert->isOpen());
    EXPECT_TRUE(driver.pressKey(engine::Key::Menu));
    EXPECT_TRUE(alert->isOpen());
    EXPECT_TRUE(reports.empty());
}

TEST_F(AlertTest, DismissFromCodeCancelsOnce) {
    auto alert = showRating();
    alert->dismiss();
    alert->dismiss();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].cancelled());
    EXPECT_EQ(e.stage.overlay().numChildren(), 0u);
}

TEST_F(AlertTest, TouchesAndTapsUnderTheAlertReachNothing) {
    int touches = 0, taps = 0;
    auto below = e.stage.newRect(e.stage.root(), -100, -100, 520, 680);
    below->onTouch = [&](const engine::TouchEvent&) { ++touches; return true; };
    below->onTap = [&](const engine::TapEvent&) { ++taps; return true; };
    showRating();
    const auto message = HeadlessDriver::contentPosition(*driver.text("Rate our app?"));

    for (auto [x, y] : {std::pair{5.0f, 5.0f}, {message.x, message.y}, {315.0f, 475.0f}})  // corners and card
        driver.tap(x, y);
    driver.drag(10, 400, 300, 400, 200);
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(reports.empty());

    tapText("Maybe Later");
    driver.tap(5, 5);
    EXPECT_EQ(touches, 2);
    EXPECT_EQ(taps, 1);
}

TEST_F(AlertTest, ADragOffAButtonChoosesNothing) {
    showRating();
    auto* label = driver.text("Maybe Later", true);
    const auto p = HeadlessDriver::contentPosition(*label);
    driver.drag(p.x, p.y, p.x, p.y + 120, 200);
    EXPECT_TRUE(reports.empty());
}

// A second alert shown while one is up stacks in front of it: it takes the touches and the
// keys, and the first waits unanswered until the second has closed.
TEST_F(AlertTest, ASecondAlertStacksInFrontAndTheFirstWaits) {
    auto first = showRating();
    std::vector<AlertEvent> second;
    auto quit = Alert::show(*kit, {"Sure you want to quit?", "All progress will be lost.", {"Quit Game", "Nevermind"},
                                [&](const AlertEvent& ev) { second.push_back(ev); }});

    // The first alert's buttons lie under the second's dim layer.
    tapText("Stop Bugging Me");
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(second.empty());

    driver.pressKey(engine::Key::Back);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(second[0].cancelled());
    EXPECT_TRUE(first->isOpen());
    EXPECT_TRUE(reports.empty());

    tapText("Maybe Later");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].index, 2);
}

TEST_F(AlertTest, AReportMayShowTheNextAlert) {
    std::shared_ptr<Alert> next;
    auto first = Alert::show(*kit, {"ERROR", "Try again?", {"OK"}, [&](const AlertEvent&) {
                                     next = Alert::show(*kit, {"Success", "Posted.", {"OK"}, {}});
                                 }});
    first.reset();
    tapText("OK");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isOpen());
    EXPECT_NE(driver.text("Success", true), nullptr);
    driver.pressKey(engine::Key::Back);
    EXPECT_FALSE(next->isOpen());
}

TEST_F(AlertTest, OnlyThreeButtonsAreShown) {
    console.capture();
    Alert::show(*kit, {"Too many", "", {"A", "B", "C", "D"}, {}});
    EXPECT_EQ(driver.text("D"), nullptr);
    EXPECT_NE(driver.text("C"), nullptr);
    EXPECT_TRUE(console.saw("only the first three buttons"));
}

TEST_F(AlertTest, TheDimLayerCoversTheLetterboxMargins) {
    e.stage.setScreen(-40, -20, 2);
    showRating();
    int taps = 0;
    auto below = e.stage.newRect(e.stage.root(), -40, -20, 400, 520);
    below->onTap = [&](const engine::TapEvent&) { ++taps; return true; };
    driver.tap(-35, -15);
    driver.tap(355, 495);
    EXPECT_EQ(taps, 0);
}

}  // namespace
