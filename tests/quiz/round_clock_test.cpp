// The clock of a question as the player meets it, through the whole game.
#include <gtest/gtest.h>

#include "quiz/countdown_sounds.h"
#include "tests/quiz/round_fixture.h"

using quiz_tests::RoundFixture;

namespace {

struct Moment {
    // Counted from the start of the question. After 3 seconds of lead-in the clock counts 20
    // seconds down and the points fall by ten a second, both rounded up: at 12.95 there are 10.05
    // seconds left, shown as 11 and 101 points.
    double seconds;
    std::string clock, points;
    // The slow sound plays while the clock reads 10 to 5 and the fast one from 4 to 1; at 0 both
    // are silent.
    bool slowSound, fastSound;
};

struct TimelineCase {
    std::string platform;  ///< "Android" runs at 30 frames per second
    std::vector<Moment> moments;
};
void PrintTo(const TimelineCase& c, std::ostream* os) { *os << (c.platform == "Android" ? "the timeline at 30 frames per second" : "the timeline at 60 frames per second"); }

class UnansweredArcade : public RoundFixture, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(UnansweredArcade, CountsDownSoundsAndEndsAtTwentyThreeSeconds) {
    launch(GetParam().platform);
    startGame(1, 10);
    const auto& clock = question()->clockDisplay();
    for (const auto& m : GetParam().moments) {
        // runTo takes a total time, not a step, so the moments must be in ascending order.
        runTo(m.seconds);
        SCOPED_TRACE(m.seconds);
        EXPECT_EQ(clock.clockText()->text(), m.clock);
        EXPECT_EQ(clock.pointsText()->text(), m.points);
        EXPECT_EQ(host->audio().isPlaying(pellorim::kSlowCountdownChannel), m.slowSound);
        EXPECT_EQ(host->audio().isPlaying(pellorim::kFastCountdownChannel), m.fastSound);
    }
    // By now the last moment, 24 seconds, has passed, one second after the time-out.
    EXPECT_EQ(question()->state().secondsLeft, 0);
    EXPECT_EQ(question()->state().pointsInPlay, 0);
    EXPECT_FALSE(question()->state().awaitingAnswer);  // it timed out
    EXPECT_NE(drive->image("timeExpired.png"), nullptr);
}

// The same moments at both rates: every span is a whole number of frames at 30 and at 60.
const std::vector<Moment> kMoments{
    {0, "Time: 20", "200", false, false},   {2.95, "Time: 20", "200", false, false},
    {3.1, "Time: 20", "199", false, false}, {4, "Time: 19", "190", false, false},
    {8, "Time: 15", "150", false, false},   {12.95, "Time: 11", "101", false, false},
    {13, "Time: 10", "100", true, false},   {18.9, "Time: 5", "41", true, false},
    {19.1, "Time: 4", "39", false, true},   {22.9, "Time: 1", "1", false, true},
    {23, "Time: 0", "0", false, false},     {24, "Time: 0", "0", false, false}};

INSTANTIATE_TEST_SUITE_P(FrameRates, UnansweredArcade,
                         ::testing::Values(TimelineCase{"Linux", kMoments}, TimelineCase{"Android", kMoments}),
                         [](const auto& info) { return info.param.platform == "Android" ? "At30fps" : "At60fps"; });

// With the clock on, mode 3 runs the same lead-in, countdown and sound, but shows no points and
// leaves pointsInPlay at 200 even when the clock reads 0.
TEST_F(RoundFixture, CasualWithTheClockOnCountsButKeepsItsPoints) {
    launch();
    startGame(3, 10, 1);
    EXPECT_EQ(drive->text("Score:"), nullptr);
    EXPECT_EQ(question()->clockDisplay().pointsText(), nullptr);
    runTo(13);
    EXPECT_EQ(question()->clockDisplay().clockText()->text(), "Time: 10");
    EXPECT_TRUE(host->audio().isPlaying(pellorim::kSlowCountdownChannel));
    runTo(23);
    EXPECT_EQ(question()->clockDisplay().clockText()->text(), "Time: 0");
    EXPECT_EQ(question()->state().pointsInPlay, 200);
}

TEST_F(RoundFixture, CasualWithTheClockOffWaitsForEver) {
    launch();
    startGame(3, 10, 0);
    EXPECT_FALSE(question()->clockDisplay().runs());
    EXPECT_EQ(drive->text("Time: 20"), nullptr);
    EXPECT_EQ(drive->text("Score:"), nullptr);
    EXPECT_EQ(eng->game.pending(), 0u);  // no lead-in, countdown or time-out
    // Far beyond the 23 seconds at which a timed question ends, so the awaited answer shows that
    // nothing ended it.
    runTo(60);
    EXPECT_FALSE(anySoundPlaying());
    EXPECT_EQ(question()->state().pointsInPlay, 200);
    EXPECT_TRUE(question()->state().awaitingAnswer);
}

struct SoundFileCase {
    std::string name;
    std::optional<std::string> content;  ///< nothing: the file is missing
    // Of the contents tried, only 0 switches the sound off; abc counts as 1 and is left in the
    // file, while a missing file is created with 1.
    std::int64_t soundValue;
    bool countdown;
    std::string fileAfter;
};
void PrintTo(const SoundFileCase& c, std::ostream* os) { *os << c.name; }

class SoundFile : public RoundFixture, public ::testing::WithParamInterface<SoundFileCase> {};

TEST_P(SoundFile, DecidesTheQuestionsSounds) {
    launch();
    const auto& c = GetParam();
    // The file is changed after launch and before startGame, so the value checked is the one the
    // game reads at its start; a file removed earlier could be created again by the start-up.
    if (c.content) writeDoc("sound.txt", *c.content);
    else std::filesystem::remove(documents.path() / "sound.txt");
    startGame(1, 10);
    EXPECT_EQ(app().session.soundValue(), c.soundValue);
    // Half a second into the slow countdown, which begins at 13, so with sound on its channel must
    // be busy.
    runTo(13.5);
    EXPECT_EQ(host->audio().isPlaying(pellorim::kSlowCountdownChannel), c.countdown);
    EXPECT_EQ(docFile("sound.txt"), c.fileAfter);
}

INSTANTIATE_TEST_SUITE_P(Contents, SoundFile,
                         ::testing::Values(SoundFileCase{"Off", "0", 0, false, "0"},
                                           SoundFileCase{"On", "1", 1, true, "1"},
                                           SoundFileCase{"Other", "abc", 1, true, "abc"},
                                           SoundFileCase{"Missing", std::nullopt, 1, true, "1"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
