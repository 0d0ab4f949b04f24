// The answer buttons and the time-out: one answer per question, what a release stops and
// what a time-out lets run on, and that every question ends exactly once.
#include <gtest/gtest.h>

#include "quiz/countdown_sounds.h"
#include "tests/quiz/feedback_fixture.h"

namespace {

using quiz_tests::FeedbackFixture;

struct AnswerInput : FeedbackFixture {};

TEST_F(AnswerInput, APressAloneDoesNothing) {
    build(1);
    q->feedback->onAnswerButton(1, engine::ButtonPhase::Press);
    q->feedback->onAnswerButton(2, engine::ButtonPhase::Press);
    drive->frames(5);
    EXPECT_TRUE(q->state.awaitingAnswer);
    EXPECT_TRUE(soundsPlayed().empty()) << "the answer buttons make no click";
    EXPECT_EQ(art("correct.png"), nullptr);
    EXPECT_EQ(art("wrong.png"), nullptr);
}

TEST_F(AnswerInput, AReleaseStopsTheClockAndTheCountdown) {
    build(1);
    int clockTicks = 0;
    q->kit->performAfterDelay(0.1, [&] { ++clockTicks; }, 200);
    app().audio.play(q->sounds.countdownSlow, {.channel = pellorim::kSlowCountdownChannel, .loops = 2});
    drive->frames(7);
    ASSERT_EQ(clockTicks, 1);
    release(1);
    EXPECT_FALSE(q->state.awaitingAnswer);
    EXPECT_FALSE(host->audio().isPlaying(pellorim::kSlowCountdownChannel));
    runTo(3000);
    EXPECT_EQ(clockTicks, 1) << "every frame-counted timer ends at the answer";
    EXPECT_EQ(soundsPlayed().back(), "correct_answer.wav");
}

TEST_F(AnswerInput, ATimeOutLetsTheClockAndTheCountdownRunOn) {
    build(1);
    int clockTicks = 0;
    q->kit->performAfterDelay(0.1, [&] { ++clockTicks; }, 3);
    app().audio.play(q->sounds.countdownFast, {.channel = pellorim::kFastCountdownChannel, .loops = 3});
    timeOut();
    EXPECT_TRUE(host->audio().isPlaying(pellorim::kFastCountdownChannel));
    runTo(1000);
    EXPECT_EQ(clockTicks, 3);
    EXPECT_NE(art("timeExpired.png"), nullptr);
    EXPECT_EQ(soundsPlayed().back(), "wrong_answer.wav");
    EXPECT_EQ(app().session.numberCorrectAnswers, 0);
}

// However the answers and the time-out come together, the first one acts alone.
struct RaceCase {
    const char* name;
    std::vector<int> sequence;  ///< slot of a release, 0 for the time-out
    bool miss;
    const char* art;
    const char* sound;
};
void PrintTo(const RaceCase& c, std::ostream* os) { *os << c.name; }

struct AnswerRace : FeedbackFixture, ::testing::WithParamInterface<RaceCase> {};

TEST_P(AnswerRace, OnlyTheFirstActsAndTheQuestionEndsOnce) {
    const auto& c = GetParam();
    build(1, "Jaws", 13, 200, 3);
    for (size_t i = 0; i < c.sequence.size(); ++i) {
        if (i == 0) answeredAt = eng->now();
        if (c.sequence[i] == 0)
            q->feedback->onTimeOut();
        else
            q->feedback->onAnswerButton(c.sequence[i], engine::ButtonPhase::Release);
        drive->frames(3);
    }
    runTo(15000);
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(endings[0].miss, c.miss);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{c.sound});
    EXPECT_EQ(drive->images(c.art).size(), 1u);
    for (const char* other : {"correct.png", "wrong.png", "timeExpired.png"})
        if (std::string(other) != c.art) {
            EXPECT_EQ(art(other), nullptr) << other;
        }
    EXPECT_EQ(app().session.numberCorrectAnswers, c.miss ? 0 : 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerRace,
    ::testing::Values(RaceCase{"TwoRightReleases", {1, 1}, false, "correct.png", "correct_answer.wav"},
                      RaceCase{"WrongThenRight", {3, 1}, true, "wrong.png", "wrong_answer.wav"},
                      RaceCase{"RightThenTimeOut", {1, 0}, false, "correct.png", "correct_answer.wav"},
                      RaceCase{"FingerHeldAcrossTheTimeOut", {0, 2}, true, "timeExpired.png", "wrong_answer.wav"},
                      RaceCase{"TimeOutTwice", {0, 0}, true, "timeExpired.png", "wrong_answer.wav"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnswerInput, SoundOffMakesAnswersSilentAndOtherwiseTheSame) {
    build(1);
    writeDoc("sound.txt", "0");
    app().sound.rereadForQuestion();
    release(2);
    runTo(6000);
    EXPECT_TRUE(soundsPlayed().empty());
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_TRUE(endings[0].miss);
}

}  // namespace
