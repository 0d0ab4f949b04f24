// The draw and the read of the bare question screen's question, on their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "quiz/prototype_question.h"
#include "quiz/time_seed.h"
#include "tests/support/captured_console.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_name.h"

namespace {

using pellorim::PrototypeQuestion;

TEST(PrototypeDraw, FourDifferentNumbersOfTheRangeWhoseEndsAreBothReached) {
    std::int64_t lowest = 1000, highest = 0;
    for (std::int64_t seconds = 0; seconds < 5000; ++seconds) {
        auto generator = pellorim::timeSeededGenerator(seconds);
        const auto ids = PrototypeQuestion::drawIds(generator);
        EXPECT_EQ(std::set<std::int64_t>(ids.begin(), ids.end()).size(), 4u) << "seed " << seconds;
        for (const auto id : ids) {
            ASSERT_GE(id, pellorim::kFirstPrototypeTag) << "seed " << seconds;
            ASSERT_LE(id, pellorim::kLastPrototypeTag) << "seed " << seconds;
        }
        lowest = std::min(lowest, *std::min_element(ids.begin(), ids.end()));
        highest = std::max(highest, *std::max_element(ids.begin(), ids.end()));
    }
    EXPECT_EQ(lowest, 142);
    EXPECT_EQ(highest, 255);
}

TEST(PrototypeDraw, TheSameSecondDrawsTheSameNumbers) {
    auto a = pellorim::timeSeededGenerator(1234), b = pellorim::timeSeededGenerator(1234);
    EXPECT_EQ(PrototypeQuestion::drawIds(a), PrototypeQuestion::drawIds(b));
}

// A table of four taglines, 150 to 153, two of them of one movie.
struct PrototypeRead : ::testing::Test {
    PrototypeRead() {
        console.capture(false);
        auto made = engine::Database::open(dir / "taglines.sqlite", console,
                                           {.access = engine::DatabaseOptions::Access::ReadWriteCreate});
        db.emplace(std::move(*made));
        db->exec("CREATE TABLE taglines (Tag_ID INTEGER PRIMARY KEY, Movie_ID INTEGER, Title TEXT, Tagline TEXT, "
                 "Category INTEGER, Played TEXT)");
        auto insert = db->prepare("INSERT INTO taglines VALUES (?1, ?2, ?3, ?4, 1, '0')");
        const char* rows[][2] = {{"Alien", "In space no one can hear you scream."},
                                 {"Jaws", "Don't go in the water."},
                                 {"Jaws", "Just when you thought it was safe."},
                                 {"Heat", "A Los Angeles crime saga."}};
        for (int i = 0; i < 4; ++i) {
            insert.reset();
            insert.bind(1, 150 + i);
            insert.bind(2, i);
            insert.bind(3, std::string_view(rows[i][0]));
            insert.bind(4, std::string_view(rows[i][1]));
            insert.run();
        }
    }
    testing_support::CapturedConsole console;
    testing_support::TempDir dir{"pellorim-prototype"};
    std::optional<engine::Database> db;
};

TEST_F(PrototypeRead, TheFirstNumbersTaglineOverItsTitleAndTheOthersTitles) {
    const auto q = PrototypeQuestion::read(*db, {151, 153, 150, 152});
    EXPECT_EQ(q.tagline, "Don't go in the water.");
    EXPECT_EQ(q.answerLines[0], "A: Jaws");
    EXPECT_EQ(q.answerLines[1], "B: Heat");
    EXPECT_EQ(q.answerLines[2], "C: Alien");
    EXPECT_EQ(q.answerLines[3], "D: Jaws");
}

struct MissingRowCase {
    std::string name;
    PrototypeQuestion::TagIds ids;
    bool tagline;
    std::array<bool, 4> lines;
};
void PrintTo(const MissingRowCase& c, std::ostream* os) { *os << c.name; }

class PrototypeMissingRow : public PrototypeRead, public ::testing::WithParamInterface<MissingRowCase> {};

TEST_P(PrototypeMissingRow, LeavesOutWhatHasNoRow) {
    const auto& c = GetParam();
    const auto q = PrototypeQuestion::read(*db, c.ids);
    EXPECT_EQ(q.tagline.has_value(), c.tagline);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(q.answerLines[i].has_value(), c.lines[i]) << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PrototypeMissingRow,
    ::testing::Values(MissingRowCase{"First", {200, 151, 152, 153}, false, {false, false, false, false}},
                      MissingRowCase{"Second", {150, 200, 152, 153}, true, {true, false, true, true}},
                      MissingRowCase{"Third", {150, 151, 200, 153}, true, {true, true, false, true}},
                      MissingRowCase{"Fourth", {150, 151, 152, 200}, true, {true, true, true, false}},
                      MissingRowCase{"AllButTheFirst", {150, 200, 201, 202}, true, {true, false, false, false}}),
    testing_support::ByCaseName{});

TEST_F(PrototypeRead, ATableThatCannotBeReadGivesNothing) {
    db->exec("DROP TABLE taglines");
    const auto q = PrototypeQuestion::read(*db, {150, 151, 152, 153});
    EXPECT_FALSE(q.tagline);
    EXPECT_FALSE(q.answerLines[0]);
}

}  // namespace
