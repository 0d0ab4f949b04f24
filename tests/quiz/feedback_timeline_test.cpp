// The feedback of an answer in time, at 60 and at 30 frames per second: the frame-counted
// waits count frames, the tweens and the pop-ups' timers count milliseconds, and the figures
// hold to the frame at both rates.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/quiz/feedback_fixture.h"

namespace {

using quiz_tests::FeedbackFixture;

// Far below a frame, which is 16.7 ms at 60 and 33.3 ms at 30, so a moment that slips by one frame
// fails.
constexpr double kOneMs = 1.0;  // a moment is "at" a time when it falls in that time's frame

// The tests choose a frame rate through the platform name that build() launches with.
const char* platformFor(int fps) { return fps == 30 ? "Android" : "Linux"; }

struct RightCase {
    const char* name;
    int mode;
    long long streakBefore, base;
    int fps;
    // The base times the new streak: 120 with one right answer before gives 120 x 2 = 240, and 200
    // with four before gives 200 x 5 = 1000.
    long long gain;
    const char* firstPoints;  ///< "" when no points show
    float pointsY;
    const char* multiplier;
    std::vector<std::pair<double, std::string>> countUp;  ///< telling ticks: time, text
    double endsAt;
};
void PrintTo(const RightCase& c, std::ostream* os) { *os << c.name; }

struct RightAnswerTimeline : FeedbackFixture, ::testing::WithParamInterface<RightCase> {};

TEST_P(RightAnswerTimeline, ScoresAndPlaysItsFeedbackOnTime) {
    const auto& c = GetParam();
    build(c.mode, "Jaws", 13, c.base, c.streakBefore, platformFor(c.fps));
    release(1);
    EXPECT_EQ(app().session.totalScore, c.gain);
    EXPECT_EQ(app().session.numberCorrectAnswers, c.streakBefore + 1);
    EXPECT_EQ(app().session.correctAnswers, 1);
    EXPECT_EQ(q->points->text(), c.firstPoints);
    EXPECT_EQ(q->multiplier->text(), c.multiplier);
    EXPECT_NE(art(c.mode == 3 ? "correctNoScore.png" : "correct.png"), nullptr);
    // An empty string's first character is the terminator, so cases that show no points skip the
    // position.
    if (*c.firstPoints) {
        EXPECT_FLOAT_EQ(q->points->group()->y, c.pointsY);
    }

    std::vector<std::pair<double, std::string>> shown;
    std::string last = q->points->text();
    while (endings.empty() && since() < 20000) {
        drive->frames(1);
        // The ending removes the points text during a frame, so removal is asked about before the
        // text is read. Starting from the first text, the list gets changes only.
        if (q->points->removed() || q->points->text() == last) continue;
        last = q->points->text();
        shown.emplace_back(since(), last);
    }
    for (const auto& [at, text] : c.countUp) {
        auto it = std::find_if(shown.begin(), shown.end(), [&](const auto& s) { return s.second == text; });
        ASSERT_NE(it, shown.end()) << text;
        EXPECT_NEAR(it->first, at, kOneMs) << text;
    }
    if (c.countUp.empty()) {
        EXPECT_TRUE(shown.empty());
    } else {
        // A count-up has 20 ticks of 0.05 s, and a tick that left the text unchanged or was
        // skipped would change this number.
        EXPECT_EQ(shown.size(), 20u) << "one text per tick";
    }
    // Checked before the element is read, since an answer that never ended leaves the list empty.
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_FALSE(endings[0].miss);
    EXPECT_NEAR(endings[0].atMs, c.endsAt, kOneMs) << "the fly-out takes 800 ms after the hold";
}

// The count-up starts at 2000 ms. From 120 to 240 a tick adds 6, so the first shows +126 at 2050
// and the nineteenth +234 at 2950. From 137 to 411 the 274 points give 13.7 a tick, taken as 14:
// the nineteenth shows 137 + 266 = 403, and the last stops at 411 instead of 417. The slower
// count-up at 30 frames still ends at 6800, so the hold does not wait for it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RightAnswerTimeline,
    ::testing::Values(
        RightCase{"FirstAnswer150At60", 1, 0, 150, 60, 150, "+150", 280, "", {}, 4300},
        RightCase{"FirstAnswer150At30", 1, 0, 150, 30, 150, "+150", 280, "", {}, 4300},
        RightCase{"Streak2Base120At60", 1, 1, 120, 60, 240, "+120", 300, " x 2",
                  {{2050, "+126"}, {2100, "+132"}, {2950, "+234"}, {3000, "+240"}}, 6800},
        // A tick of 0.05 s is 2 frames at 30: the count-up takes 1.33 s instead of 1.
        RightCase{"Streak2Base120At30", 1, 1, 120, 30, 240, "+120", 300, " x 2",
                  {{2066.7, "+126"}, {2133.3, "+132"}, {3266.7, "+234"}, {3333.3, "+240"}}, 6800},
        RightCase{"Base137Streak3", 2, 2, 137, 60, 411, "+137", 300, " x 3", {{2950, "+403"}, {3000, "+411"}}, 6800},
        RightCase{"CasualWhateverTheStreak", 3, 4, 200, 60, 1000, "", 300, "", {}, 4300},
        RightCase{"CasualAt30", 3, 0, 200, 30, 200, "", 300, "", {}, 4300}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedbackFixture, TheMultiplierGrowsInAtOneAndAHalfSecondsAndWobbles) {
    build(1, "Jaws", 13, 120, 1);
    release(1);
    auto inner = [&] { return q->multiplier->characters().front()->parent(); };
    const double shows = whenFirst([&] { return inner()->isVisible; });
    EXPECT_NEAR(shows, 1500, kOneMs) << "hidden for 1500 ms";
    // Growing from 1500 for 500 ms ends at 2000; the other 100 ms are slack.
    runTo(2100);
    EXPECT_FLOAT_EQ(inner()->xScale, 1) << "at its own scale after 500 ms";
    const float turned = q->multiplier->characters().front()->rotation;
    drive->frames(10);
    EXPECT_NE(q->multiplier->characters().front()->rotation, turned);
}

struct MissCase {
    const char* name;
    bool timesOut;
    const char* title;
    int fps;
    int drawn;  ///< characters that fly: blanks and characters the set lacks do not
    const char* art;
};
void PrintTo(const MissCase& c, std::ostream* os) { *os << c.name; }

struct MissTimeline : FeedbackFixture, ::testing::WithParamInterface<MissCase> {};

TEST_P(MissTimeline, RevealsTheTitleAndEndsAsAMiss) {
    const auto& c = GetParam();
    // The streak of 3 is there to be lost: the count must drop to 0, which a streak of 0 could not
    // show.
    build(1, c.title, 13, 200, 3, platformFor(c.fps));
    if (c.timesOut)
        timeOut();
    else
        release(2);
    EXPECT_EQ(app().session.numberCorrectAnswers, 0);
    ASSERT_NE(art(c.art), nullptr);
    auto* caption = drive->text("CORRECT ANSWER:");
    ASSERT_NE(caption, nullptr);
    EXPECT_NEAR(testing_support::HeadlessDriver::contentPosition(*caption).y, 260.2, 1e-3);
    EXPECT_FLOAT_EQ(caption->effectiveAlpha(), 0);

    const auto chars = q->reveal->characters();
    ASSERT_EQ(static_cast<int>(chars.size()), c.drawn);
    const double first = whenFirst([&] { return chars.front()->isVisible; });
    // A start can only be seen on a frame, hence the tolerance of one. With 15 characters the last
    // starts at 700 + 40 x 14 = 1260 ms, which at 60 frames is first seen at 1266.7.
    EXPECT_NEAR(first, 700, 1000.0 / c.fps + kOneMs);
    const double lastStarts = whenFirst([&] { return chars.back()->isVisible; });
    EXPECT_NEAR(lastStarts, 700 + 40 * (c.drawn - 1), 1000.0 / c.fps + kOneMs);
    // Does nothing for the title of 36 characters, whose last one starts at 2100 ms.
    runTo(2000);
    EXPECT_FLOAT_EQ(caption->effectiveAlpha(), 1);
    EXPECT_FLOAT_EQ(q->blocker->alpha, 0.9f);
    // The report comes at 1200 + 40 n, in the first frame from then on; the wait of 2 s in
    // frames, then the fly-out of 800 ms.
    const double frame = 1000.0 / c.fps;
    // Rounds up to a whole frame: 4 characters give 1360 ms, which is 81.6 frames at 60 and so
    // frame 82, at 1366.7 ms. The small subtraction keeps an exact multiple, such as 1800, from
    // being pushed one frame on by floating-point error.
    const double report = std::ceil((1200 + 40.0 * c.drawn) / frame - 1e-9) * frame;
    const double flyOut = whenFirst([&] { return drive->image(c.art)->xScale < 1; });
    EXPECT_NEAR(flyOut, report + 2000 + frame, kOneMs) << "first drawn turned a frame after it starts";
    runTo(report + 2900);
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_TRUE(endings[0].miss);
    EXPECT_NEAR(endings[0].atMs, report + 2800, kOneMs);
}

// Counts leave out blanks: 18 characters with 3 blanks make 15. In the title with an accent, the
// accented letter and both quotation marks are missing from the registered set, which leaves 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissTimeline,
    ::testing::Values(MissCase{"FifteenCharactersAt60", false, "Back to the Future", 60, 15, "wrong.png"},
                      MissCase{"FifteenCharactersAt30", false, "Back to the Future", 30, 15, "wrong.png"},
                      MissCase{"TimeOutAt60", true, "Jaws", 60, 4, "timeExpired.png"},
                      MissCase{"TimeOutAt30", true, "Jaws", 30, 4, "timeExpired.png"},
                      MissCase{"CharactersTheSetLacks", false, "Am\xc3\xa9lie \"Le Film\"", 60, 11, "wrong.png"},
                      MissCase{"TwoLines", false, "The Lord of the Rings: The Return of the King", 60, 36,
                               "wrong.png"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedbackFixture, ALongTitleBreaksIntoCentredLinesUnderTheCaption) {
    build(1, "The Lord of the Rings: The Return of the King");
    release(3);
    // After the last of the 36 characters has started, at 2100 ms, and before the fly-out at about
    // 4640, so the lines are read at rest.
    runTo(3000);
    const auto& layout = q->reveal->layout();
    ASSERT_GE(layout.lineWidths.size(), 2u);
    // Keyed by the exact y, so characters of one line must share it to the bit; otherwise the
    // count of lines below does not match the layout.
    std::map<float, std::pair<float, float>> lines;  // y -> leftmost, rightmost centre
    for (const auto& ch : q->reveal->characters()) {
        const auto p = testing_support::HeadlessDriver::contentPosition(*ch);
        auto [it, fresh] = lines.try_emplace(p.y, p.x, p.x);
        it->second.first = std::min(it->second.first, p.x);
        it->second.second = std::max(it->second.second, p.x);
    }
    ASSERT_EQ(lines.size(), layout.lineWidths.size());
    // The map is sorted by y, so its first entry is the top line.
    EXPECT_GT(lines.begin()->first, 278) << "the block hangs from y 278";
    for (const auto& [y, span] : lines) {
        EXPECT_LE(span.second - span.first, 265) << "line at " << y;
        // The span runs between the centres of the outer characters, not their edges, so outer
        // letters of unequal width move its middle a little; hence the 8.
        EXPECT_NEAR((span.first + span.second) / 2, 161, 8) << "line at " << y << " centred on x 161";
    }
}

}  // namespace
