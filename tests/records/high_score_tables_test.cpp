// The high-score tables screen on prepared "highscores.sqlite" files: what each page lists,
// how rows read, where the controls lead, and what a file that cannot serve leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "records/score_listing.h"
#include "tests/records/records_screen_fixture.h"
#include "tests/records/results_fixture.h"
#include "tests/support/test_name.h"

namespace {

using records_tests::RecordsScreenFixture;

constexpr float kPagePitch = 320;  // no side margins in these runs

struct ShownRow {
    std::string name, score;
    friend bool operator==(const ShownRow&, const ShownRow&) = default;
    friend std::ostream& operator<<(std::ostream& os, const ShownRow& r) { return os << r.name << " " << r.score; }
};

/// The rows of page k (from 1) top to bottom, checking that every row stands where it
/// belongs: names ending at x 155, scores starting at x 170, rows 40 apart from y 143.
std::vector<ShownRow> listing(const testing_support::HeadlessDriver& drive, int page) {
    const float left = static_cast<float>(page - 1) * kPagePitch;
    std::vector<engine::Text*> names, scores;
    for (auto* text : drive.allTexts()) {
        const auto p = testing_support::HeadlessDriver::contentPosition(*text);
        if (p.x < left || p.x >= left + kPagePitch || p.y < 120 || p.y > 320) continue;
        (text->align() == engine::TextAlign::Right ? names : scores).push_back(text);
    }
    EXPECT_EQ(names.size(), scores.size());
    std::vector<ShownRow> rows;
    for (size_t i = 0; i < std::min(names.size(), scores.size()); ++i) {
        const float y = 143 + 40 * static_cast<float>(i);
        EXPECT_TRUE(RecordsScreenFixture::at(*names[i], left + 155, y)) << names[i]->text();
        EXPECT_TRUE(RecordsScreenFixture::at(*scores[i], left + 170, y)) << scores[i]->text();
        EXPECT_EQ(scores[i]->align(), engine::TextAlign::Left);
        rows.push_back({names[i]->text(), scores[i]->text()});
    }
    return rows;
}

struct HighScoreTables : RecordsScreenFixture {
    std::vector<ShownRow> listing(int page) { return ::listing(*drive, page); }
    std::string title(int page) {
        for (auto* text : drive->allTexts())
            if (at(*text, static_cast<float>(page - 1) * kPagePitch + 160, 95)) return text->text();
        return "<none>";
    }
};

TEST_F(HighScoreTables, SevenRowsListOnlyTheFiveBestHighestFirst) {
    for (int score : {300, 700, 100, 500, 600, 200, 400}) addScore(1, 10, score, "p" + std::to_string(score));
    enter("highscores");
    EXPECT_EQ(listing(1), (std::vector<ShownRow>{
                              {"p700", "700"}, {"p600", "600"}, {"p500", "500"}, {"p400", "400"}, {"p300", "300"}}));
}

struct PageCase {
    std::string name;
    int page;
    std::string title;
    std::vector<std::string> scores;
};
std::ostream& operator<<(std::ostream& os, const PageCase& c) { return os << c.name; }

class PageListing : public HighScoreTables, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageListing, ListsItsOwnTableOnly) {
    // One row in every table, plus rows that belong to none of the six: a casual row and an
    // arcade row of a length no page shows.
    addScore(1, 10, 1010);
    addScore(1, 25, 1025);
    addScore(1, 50, 1050);
    addScore(1, 75, 1075);
    addScore(1, 100, 1100);
    addScore(2, 0, 2000);
    addScore(2, 0, 2001);
    addScore(3, 10, 3010);
    addScore(1, 0, 1000);
    enter("highscores");
    const auto& c = GetParam();
    EXPECT_EQ(title(c.page), c.title);
    std::vector<std::string> scores;
    for (const auto& row : listing(c.page)) scores.push_back(row.score);
    EXPECT_EQ(scores, c.scores);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageListing,
    ::testing::Values(PageCase{"Round10", 1, "ROUND OF 10", {"1,010"}}, PageCase{"Round25", 2, "ROUND OF 25", {"1,025"}},
                      PageCase{"Round50", 3, "ROUND OF 50", {"1,050"}}, PageCase{"Round75", 4, "ROUND OF 75", {"1,075"}},
                      PageCase{"Round100", 5, "ROUND OF 100", {"1,100"}},
                      PageCase{"Survival", 6, "SURVIVAL MODE", {"2,001", "2,000"}}),
    testing_support::ByCaseName{});

TEST_F(HighScoreTables, RowsShowTheirNameOrItsCutAndTheScoreInThousands) {
    addScore(1, 25, 1234567, "");
    addScore(1, 25, 123456, "Abcdefghij");
    addScore(1, 25, 12345, "Abcdefghijk");
    addScore(1, 25, 1234, "Abcdefgh\xc3\xa9x");  // "é" across the ninth byte
    addScore(1, 25, 999, "Zo\xc3\xab");
    enter("highscores");
    EXPECT_EQ(listing(2), (std::vector<ShownRow>{{"Anonymous", "1,234,567"},
                                                  {"Abcdefghij", "123,456"},
                                                  {"Abcdefghi...", "12,345"},
                                                  {"Abcdefgh...", "1,234"},
                                                  {"Zo\xc3\xab", "999"}}));
}

TEST_F(HighScoreTables, ANameWiderThanItsRoomIsShownSmallerSoItEndsOnThePanel) {
    addScore(1, 10, 5, "WWWWWWWWWW");
    addScore(1, 10, 4, "Ann");
    enter("highscores");
    auto* wide = drive->text("WWWWWWWWWW");
    ASSERT_NE(wide, nullptr);
    EXPECT_LE(wide->width(), pellorim::kNameRoom + 0.01f);
    EXPECT_TRUE(at(*wide, 155, 143)) << "it keeps its right edge";
    EXPECT_EQ(drive->text("Ann")->size(), pellorim::kNameSize);
}

TEST_F(HighScoreTables, ANewEntryStartsOnTheFirstPageWithFreshListings) {
    enter("highscores");
    drive->tap(287, 218);  // on to page 2
    settle();
    addScore(1, 10, 900, "Cy");
    drive->tap(265, 360);  // to the badges and back
    settle();
    drive->pressKey(engine::Key::Back);
    settle();
    ASSERT_EQ(current(), "highscores");
    EXPECT_EQ(testing_support::HeadlessDriver::contentPosition(*drive->text("ROUND OF 10")).x, 160);
    EXPECT_EQ(listing(1), (std::vector<ShownRow>{{"Cy", "900"}}));
}

using TablesAfterResults = records_tests::ResultsFixture;

TEST_F(TablesAfterResults, AScoreStoredByTheResultsScreenShowsOnTheNextEntry) {
    finish({2, 0, 4321, 12});
    tapField();
    type("Bea");
    type("", "return");
    eng->scenes.gotoScene("highscores", "moveFromLeft");
    drive->advanceMs(1000);
    EXPECT_EQ(listing(*drive, 6), (std::vector<ShownRow>{{"Bea", "4,321"}}));
}

TEST_F(HighScoreTables, OnlyInnerPagesHaveBothArrows) {
    enter("highscores");
    const auto lefts = drive->images("left.png"), rights = drive->images("right.png");
    ASSERT_EQ(lefts.size(), 5u);
    ASSERT_EQ(rights.size(), 5u);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(at(*rights[k - 1], (k - 1) * kPagePitch + 287, 218)) << "right arrow of page " << k;
        EXPECT_TRUE(at(*lefts[k - 1], k * kPagePitch + 33, 218)) << "left arrow of page " << k + 1;
    }
}

struct FileCase {
    std::string name;
    std::function<void(RecordsScreenFixture&)> prepare;
    std::string consoleLine;  ///< empty: nothing to say
};
std::ostream& operator<<(std::ostream& os, const FileCase& c) { return os << c.name; }

class UnusableScores : public HighScoreTables, public ::testing::WithParamInterface<FileCase> {};

TEST_P(UnusableScores, EveryPageShowsItsTitleAndNoRows) {
    const auto& c = GetParam();
    c.prepare(*this);
    const std::string before = bytesOf("highscores.sqlite");
    console.clearCaptured();
    enter("highscores");
    ASSERT_EQ(current(), "highscores");
    for (int page = 1; page <= 6; ++page) {
        EXPECT_NE(title(page), "<none>") << page;
        EXPECT_TRUE(listing(page).empty()) << page;
    }
    if (c.consoleLine.empty()) EXPECT_TRUE(console.captured().empty());
    else EXPECT_TRUE(console.saw(c.consoleLine)) << testing::PrintToString(console.captured());
    // A file that cannot serve is left as it was, and a missing one is not made.
    if (!c.consoleLine.empty()) {
        EXPECT_TRUE(bytesOf("highscores.sqlite") == before) << "the file changed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableScores,
    ::testing::Values(FileCase{"EmptyTable", [](RecordsScreenFixture&) {}, ""},
                      FileCase{"NoTable",
                               [](RecordsScreenFixture& f) {
                                   f.sql("highscores.sqlite", "DROP TABLE highscores; CREATE TABLE other (x);");
                               },
                               "highscores"},
                      FileCase{"Damaged", [](RecordsScreenFixture& f) { f.damage("highscores.sqlite"); },
                               "highscores.sqlite"},
                      FileCase{"Missing",
                               [](RecordsScreenFixture& f) { std::filesystem::remove(f.doc("highscores.sqlite")); },
                               "highscores.sqlite"}),
    testing_support::ByCaseName{});

struct LeaveCase {
    std::string name;
    std::function<void(HighScoreTables&)> act;
    std::string scene;
    std::vector<std::string> events;
};
std::ostream& operator<<(std::ostream& os, const LeaveCase& c) { return os << c.name; }

class TablesLeave : public HighScoreTables, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TablesLeave, ForItsScene) {
    enter("highscores");
    fakes.analytics->events.clear();
    GetParam().act(*this);
    settle();
    EXPECT_EQ(current(), GetParam().scene);
    EXPECT_EQ(fakes.analytics->events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, TablesLeave,
    ::testing::Values(LeaveCase{"BackArrow", [](HighScoreTables& t) { t.drive->tap(39, 369); }, "menu", {}},
                      LeaveCase{"BackKey", [](HighScoreTables& t) { t.drive->pressKey(engine::Key::Back); }, "menu", {}},
                      LeaveCase{"MenuKey", [](HighScoreTables& t) { t.drive->pressKey(engine::Key::Menu); }, "menu", {}},
                      LeaveCase{"BadgesButton", [](HighScoreTables& t) { t.drive->tap(265, 360); }, "badges",
                                {"View Badges Button"}}),
    testing_support::ByCaseName{});

struct BoardCase {
    std::string platform;
    std::string event, timeScope;
};
std::ostream& operator<<(std::ostream& os, const BoardCase& c) { return os << c.platform; }

class TablesBoard : public HighScoreTables, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(TablesBoard, TheLogoOpensTheLeaderboardsAndTheScreenStays) {
    const auto& c = GetParam();
    launch(c.platform);
    enter("highscores");
    fakes.analytics->events.clear();
    drive->tap(285, 46);
    settle();
    ASSERT_EQ(fakes.social->shown.size(), 1u);
    EXPECT_EQ(fakes.social->shown[0].view, "leaderboards");
    EXPECT_EQ(fakes.social->shown[0].timeScope, c.timeScope);
    EXPECT_EQ(fakes.analytics->events, (std::vector<std::string>{c.event}));
    EXPECT_EQ(current(), "highscores");
}

INSTANTIATE_TEST_SUITE_P(Platforms, TablesBoard,
                         ::testing::Values(BoardCase{"Linux", "View OpenFeint Button", ""},
                                           BoardCase{"iPhone OS", "Press GameCenter Button", "AllTime"}),
                         [](const auto& info) { return testing_support::testNameOf(info.param.platform); });

}  // namespace
