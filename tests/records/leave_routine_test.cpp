// The results screen's way out, as scripts of presses, advert answers, resumes and the menu
// key, each with what the screen is asked to do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/leave_routine.h"
#include "records/results_layout.h"

namespace {

using pellorim::LeaveRoutine;

// One step of a script: "replay", "menu" (the buttons), "key" (the menu key), "resume",
// or an advert event by its type. What the routine answers, as a word.
std::string play(LeaveRoutine& routine, const std::string& step) {
    using Press = LeaveRoutine::PressStep;
    using Answer = LeaveRoutine::AnswerStep;
    const auto pressed = [](Press p) { return p == Press::AskForAdvert ? "advert" : p == Press::GoOn ? "go" : "-"; };
    const auto answered = [](Answer a) { return a == Answer::GoOn ? "go" : a == Answer::LowerVeil ? "lower" : "-"; };
    if (step == "replay") return pressed(routine.press(LeaveRoutine::Choice::Replay));
    if (step == "menu") return pressed(routine.press(LeaveRoutine::Choice::Menu));
    if (step == "key") return routine.leaveByMenuKey() ? "leave" : "-";
    if (step == "resume") return answered(routine.resume());
    return answered(routine.advertEvent(step));
}

struct Script {
    const char* label;
    std::vector<std::string> steps;
    std::string answers;  ///< the routine's answers, one word a step
    LeaveRoutine::Choice choice;
};

void PrintTo(const Script& s, std::ostream* os) { *os << s.label; }

class LeaveScripts : public ::testing::TestWithParam<Script> {};

TEST_P(LeaveScripts, AskTheScreenForTheRightSteps) {
    LeaveRoutine routine;
    std::string answers;
    for (const auto& step : GetParam().steps) answers += (answers.empty() ? "" : " ") + play(routine, step);
    EXPECT_EQ(answers, GetParam().answers);
    EXPECT_EQ(routine.choice(), GetParam().choice);
}

using C = LeaveRoutine::Choice;
INSTANTIATE_TEST_SUITE_P(
    Scripts, LeaveScripts,
    ::testing::Values(
        Script{"AdvertClosed", {"replay", "adReceived", "adDisplayed", "adClosed"}, "advert - - go", C::Replay},
        Script{"NoAdvertReceived", {"menu", "adNotReceived"}, "advert go", C::Menu},
        Script{"AdvertFollowedThenPressLeavesAtOnce", {"replay", "adClicked", "menu"}, "advert lower go", C::Menu},
        Script{"AdvertFollowedThenNoSecondAdvert", {"menu", "adClicked", "replay", "adClosed"}, "advert lower go -",
               C::Replay},
        Script{"NoAnswerThenResumeThenPress", {"replay", "resume", "menu"}, "advert lower go", C::Menu},
        Script{"NoAnswerMenuKeyLeaves", {"replay", "key"}, "advert leave", C::Replay},
        Script{"AnswerAfterTheMenuKeyChangesNothing", {"menu", "key", "adClosed", "adClicked", "resume"},
               "advert leave - - -", C::Menu},
        Script{"LateAnswerAfterResumeAndPress", {"replay", "resume", "menu", "adClosed", "adClicked"},
               "advert lower go - -", C::Menu},
        Script{"LateCloseWhileBackOnTheScreen", {"replay", "resume", "adClosed", "replay"}, "advert lower - go",
               C::Replay},
        Script{"PressesWhileLeavingAreIgnored", {"replay", "adClosed", "menu", "key"}, "advert go - -", C::Replay},
        Script{"ResumeBeforeAnyPressChangesNothingLater", {"resume", "menu", "adClosed"}, "lower advert go", C::Menu},
        Script{"MenuKeyWithoutAPress", {"key", "replay"}, "leave -", C::Replay},
        Script{"AdvertEventWithoutARequest", {"adClosed", "replay"}, "- advert", C::Replay}),
    [](const ::testing::TestParamInfo<Script>& info) { return std::string(info.param.label); });

TEST(LeaveRoutine, TheFirstPressIsRememberedOnlyOnce) {
    LeaveRoutine routine;
    EXPECT_FALSE(routine.pressedOnce());
    routine.press(LeaveRoutine::Choice::Menu);
    EXPECT_TRUE(routine.pressedOnce());
    EXPECT_TRUE(routine.waitingForAdvert());
    routine.advertEvent("adClicked");
    EXPECT_TRUE(routine.pressedOnce());
    EXPECT_FALSE(routine.waitingForAdvert());
    EXPECT_FALSE(routine.leaving());
}

struct LayoutCase {
    const char* label;
    std::int64_t gameType;
    bool stored;
    std::int64_t score;
    pellorim::ResultsLayout layout;
    std::optional<float> shareRow;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.label; }

class ResultsLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ResultsLayouts, FollowTheGame) {
    const auto& c = GetParam();
    const auto layout = pellorim::resultsLayoutFor(c.gameType, c.stored);
    EXPECT_EQ(layout, c.layout);
    EXPECT_EQ(pellorim::shareRowFor(layout, c.score), c.shareRow);
}

using L = pellorim::ResultsLayout;
INSTANTIATE_TEST_SUITE_P(
    Games, ResultsLayouts,
    ::testing::Values(LayoutCase{"ArcadeStored", 1, true, 500, L::NewHighScore, 145.0f},
                      LayoutCase{"SurvivalStored", 2, true, 20, L::NewHighScore, 145.0f},
                      LayoutCase{"ArcadeNotInTheTopFive", 1, false, 500, L::GameOver, 165.0f},
                      LayoutCase{"ArcadeZeroPoints", 1, false, 0, L::GameOver, std::nullopt},
                      LayoutCase{"CasualWithPoints", 3, false, 900, L::Casual, std::nullopt}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

TEST(NameFieldPlace, FollowsTheDevice) {
    EXPECT_EQ(pellorim::nameFieldPlaceFor("Android", "Nexus").top, 213);
    EXPECT_EQ(pellorim::nameFieldPlaceFor("Android", "Nexus").fontSize, 20);
    EXPECT_EQ(pellorim::nameFieldPlaceFor("Linux", "PC").top, 210);
    EXPECT_EQ(pellorim::nameFieldPlaceFor("Linux", "PC").fontSize, 28);
    // The iPad's size fits the 40-unit field.
    EXPECT_LT(pellorim::nameFieldPlaceFor("iPhone OS", "iPad").fontSize, 40);
    EXPECT_EQ(pellorim::nameFieldPlaceFor("iPhone OS", "iPad").top, 210);
}

}  // namespace
