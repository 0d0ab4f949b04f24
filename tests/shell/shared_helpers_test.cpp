#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "shell/format_score.h"
#include "shell/pop_in_bounce.h"
#include "shell/session_state.h"
#include "shell/sound_setting.h"
#include "shell/touch_blocker.h"
#include "tests/support/headless_driver.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_name.h"

namespace {

struct ScoreCase {
    long long value;
    std::string text;
};
std::ostream& operator<<(std::ostream& os, const ScoreCase& c) { return os << c.value; }

class FormatScore : public ::testing::TestWithParam<ScoreCase> {};
TEST_P(FormatScore, PutsACommaBeforeEveryGroupOfThree) {
    EXPECT_EQ(pellorim::formatScore(GetParam().value), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Table, FormatScore,
                         ::testing::Values(ScoreCase{0, "0"}, ScoreCase{7, "7"}, ScoreCase{999, "999"},
                                           ScoreCase{1000, "1,000"}, ScoreCase{12345, "12,345"},
                                           ScoreCase{123456, "123,456"}, ScoreCase{1234567, "1,234,567"},
                                           ScoreCase{1000000000, "1,000,000,000"},
                                           ScoreCase{-4500, "-4,500"}),
                         [](const auto& info) { return testing_support::testNameOf(std::to_string(info.param.value)); });

TEST(SessionState, ResetsTouchWhatEachVariantSays) {
    testing_support::TempDir documents;
    engine::Console console;
    engine::Storage storage(documents.path(), documents.path(), console);
    pellorim::SessionState s;
    pellorim::SoundSetting(s, storage).restore();  // no file: sounds on
    s.gameTypeValue = 3;
    s.gameTimer = 0;
    s.gameQuestionsTotal = 25;
    s.gameQuestionsType = 1;
    s.gameProgress = 4;
    s.totalScore = 900;
    s.correctAnswers = 3;
    s.numberCorrectAnswers = 2;
    s.prevName = "Ann";

    auto replay = s;
    pellorim::resetSessionForReplay(replay);
    EXPECT_EQ(replay.gameTypeValue, 3);
    EXPECT_EQ(replay.gameQuestionsTotal, 25);
    EXPECT_EQ(replay.gameTimer, 0);
    EXPECT_FALSE(replay.gameProgress || replay.totalScore || replay.correctAnswers || replay.numberCorrectAnswers);

    auto menu = s;
    pellorim::resetSessionForMenu(menu);
    EXPECT_EQ(menu.gameTypeValue, 1);
    EXPECT_EQ(menu.gameTimer, 0) << "a casual clock-off survives a return to the menu";
    EXPECT_EQ(menu.prevName, "Ann");
    EXPECT_FALSE(menu.gameQuestionsTotal || menu.gameQuestionsType || menu.gameProgress);

    pellorim::SessionState fresh;
    pellorim::resetSessionForMenu(fresh);
    EXPECT_EQ(fresh.gameTimer, 1);
    EXPECT_EQ(fresh.prevName, "");
    EXPECT_FALSE(fresh.soundValue().has_value());

    auto full = s;
    pellorim::resetSession(full);
    EXPECT_EQ(full.gameTypeValue, 1);
    EXPECT_EQ(full.gameTimer, 1);
    EXPECT_EQ(full.soundValue(), 1);
    EXPECT_EQ(full.prevName, "Ann");
    EXPECT_FALSE(full.totalScore || full.gameQuestionsTotal);
}

struct BounceFixture : ::testing::Test {
    engine::Console console;
    engine::Engine eng{{}, console};
    std::unique_ptr<engine::SceneKit> kit = eng.makeKit();
    std::vector<pellorim::BounceRow> rows;
    BounceFixture() {
        for (int r = 0; r < 3; ++r) {
            auto button = eng.stage.newImage(eng.stage.root(), "blankButton.png", 200, 50, 160, 250.0f + 65 * r);
            auto label = eng.stage.newText(eng.stage.root(), "PLAY", 160, 250.0f + 65 * r, "Impact", 40);
            rows.push_back({button, label});
        }
    }
};

TEST_F(BounceFixture, EveryRowReachesFullSizeOnTimeAndNeverGrowsPast) {
    pellorim::popInBounce(*kit, rows, 150);
    EXPECT_FLOAT_EQ(rows[2][0]->xScale, 0.1f);
    float largest = 0;
    double rowDoneAt[3] = {-1, -1, -1};
    double lastChange[3] = {0, 0, 0};
    float previous[3] = {0.1f, 0.1f, 0.1f};
    while (eng.now() < 1500) {
        eng.stepFrame();
        for (int r = 0; r < 3; ++r) {
            const float s = rows[static_cast<size_t>(r)][1]->xScale;
            largest = std::max(largest, s);
            if (s != previous[r]) lastChange[r] = eng.now();
            previous[r] = s;
        }
    }
    for (int r = 0; r < 3; ++r) {
        rowDoneAt[r] = lastChange[r];
        EXPECT_FLOAT_EQ(rows[static_cast<size_t>(r)][0]->xScale, 1.0f);
        EXPECT_FLOAT_EQ(rows[static_cast<size_t>(r)][0]->yScale, 1.0f);
    }
    EXPECT_LE(largest, 1.0f);
    const double frame = eng.frameMs();
    EXPECT_NEAR(rowDoneAt[0], 750, 2 * frame);
    EXPECT_NEAR(rowDoneAt[1], 900, 2 * frame);
    EXPECT_NEAR(rowDoneAt[2], 1050, 2 * frame);
}

TEST_F(BounceFixture, DipsToPointEightThenPointNine) {
    pellorim::popInBounce(*kit, rows, 150);
    float low1 = 2, low2 = 2;
    while (eng.now() < 760) {
        eng.stepFrame();
        const float s = rows[0][0]->xScale;
        if (eng.now() > 310 && eng.now() < 610) low1 = std::min(low1, s);
        if (eng.now() > 610) low2 = std::min(low2, s);
    }
    EXPECT_NEAR(low1, 0.8f, 0.01f);
    EXPECT_NEAR(low2, 0.9f, 0.01f);
}

TEST_F(BounceFixture, EndsWithItsScope) {
    pellorim::popInBounce(*kit, rows, 150);
    eng.stepFrame();
    kit->end();
    const float at = rows[0][0]->xScale;
    for (int i = 0; i < 90; ++i) eng.stepFrame();
    EXPECT_FLOAT_EQ(rows[0][0]->xScale, at);
}

TEST(TouchBlocker, IdleLetsTouchesThroughRaisedSwallowsThemButNotTaps) {
    engine::Console console;
    engine::Engine eng{{}, console};
    auto kit = eng.makeKit();
    eng.stage.setScreen(-20, -44, 2);
    testing_support::HeadlessDriver drive(eng);
    auto& screen = eng.stage.root();
    auto button = eng.stage.newImage(screen, "b.png", 100, 100, 160, 240);
    int touches = 0, taps = 0;
    button->onTouch = [&](const engine::TouchEvent& e) { touches += e.phase == engine::TouchPhase::Began; return true; };
    button->onTap = [&](const engine::TapEvent&) { ++taps; return true; };
    auto blocker = pellorim::newTouchBlocker(*kit, screen);
    auto veil = pellorim::newVeilText(*kit, screen);
    EXPECT_FLOAT_EQ(blocker->width, 360);
    EXPECT_FLOAT_EQ(blocker->height, 568);

    blocker->toFront();  // idle, even in front, it takes nothing
    drive.tap(160, 240);
    EXPECT_EQ(touches, 1);

    pellorim::showLoadingVeil(*blocker, *veil);
    EXPECT_EQ(veil->text(), "LOADING...");
    drive.tap(160, 240);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(taps, 2);
}

}  // namespace
