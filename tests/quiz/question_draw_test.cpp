#include "quiz/question_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <set>

#include "tests/quiz/tagline_fixture.h"
#include "tests/support/captured_console.h"
#include "tests/support/temp_dir.h"

using pellorim::DrawFailure;
using pellorim::DrawnQuestion;
using pellorim::QuestionDraw;
using quiz_tests::TaglineRow;

namespace {

class QuestionDrawTest : public ::testing::Test {
protected:
    QuestionDrawTest() { console.capture(false); }

    engine::Database& open(const std::vector<TaglineRow>& rows) {
        quiz_tests::writeTaglines(path, rows);
        db = engine::Database::open(path, console, engine::DatabaseOptions::documents());
        EXPECT_TRUE(db);
        return *db;
    }
    pellorim::DrawOutcome draw() { return QuestionDraw(*db, console).draw(); }
    DrawnQuestion drawQuestion() {
        auto outcome = draw();
        EXPECT_TRUE(outcome.question);
        return outcome.question.value_or(DrawnQuestion{});
    }
    std::int64_t movieOf(std::int64_t tagId) {
        auto q = db->prepare("SELECT Movie_ID FROM taglines WHERE Tag_ID = ?1");
        q.bind(1, tagId);
        return q.step() ? q.getInt(0) : -1;
    }
    std::int64_t categoryOf(std::int64_t tagId) {
        auto q = db->prepare("SELECT Category FROM taglines WHERE Tag_ID = ?1");
        q.bind(1, tagId);
        return q.step() ? q.getInt(0) : -1;
    }

    testing_support::TempDir dir;
    std::filesystem::path path = dir / "taglines.sqlite";
    testing_support::CapturedConsole console;
    std::optional<engine::Database> db;
};

std::vector<TaglineRow> concat(std::vector<TaglineRow> a, const std::vector<TaglineRow>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST_F(QuestionDrawTest, GivesFourDifferentMoviesOfTheQuestionsGenre) {
    // Genre 5 has one movie with many taglines: it must never fill two answers.
    open(concat(quiz_tests::genre(5, 4, 1, 1, 1), quiz_tests::genre(5, 1, 12, 100, 50)));
    for (int round = 0; round < 40; ++round) {
        const auto q = drawQuestion();
        std::set<std::int64_t> movies{q.movieId};
        for (auto tag : q.decoyTagIds) {
            movies.insert(movieOf(tag));
            EXPECT_EQ(categoryOf(tag), q.category);
        }
        EXPECT_EQ(movies.size(), 4u);
        EXPECT_EQ(q.movie1Id, movieOf(q.decoyTagIds[0]));
        EXPECT_EQ(q.movie2Id, movieOf(q.decoyTagIds[1]));
        EXPECT_EQ(q.movieId, movieOf(q.tagId));
    }
}

TEST_F(QuestionDrawTest, PrintsItsLinesAndMarksTheTaglineAsText) {
    open(quiz_tests::genre(3, 4, 1, 7, 1));
    console.capture(false);
    const auto q = drawQuestion();
    const std::vector<std::string> expected{
        "Tagline ID: " + std::to_string(q.tagId),        "Tagline Played: " + std::to_string(q.tagId),
        "Movie1 ID: " + std::to_string(q.decoyTagIds[0]), "Movie2 ID: " + std::to_string(q.decoyTagIds[1]),
        "Movie3 ID: " + std::to_string(q.decoyTagIds[2])};
    EXPECT_EQ(console.captured(), expected);
    for (const auto& [tag, mark] : quiz_tests::playedMarks(*db)) EXPECT_EQ(mark, tag == q.tagId ? "text:1" : "text:0");
    EXPECT_EQ(q.tagline, "Tagline " + std::to_string(q.tagId));
    EXPECT_EQ(q.title, "Movie " + std::to_string(q.movieId));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(q.decoyTitles[i], "Movie " + std::to_string(movieOf(q.decoyTagIds[i])));
}

TEST_F(QuestionDrawTest, ThreeLeftAreAskedThenTheTableStartsAgain) {
    auto rows = quiz_tests::genre(1, 6, 1, 1, 1);
    for (auto& r : rows) r.played = r.tagId <= 3 ? "1" : "0";
    open(rows);
    std::set<std::int64_t> asked;
    for (int i = 0; i < 3; ++i) asked.insert(drawQuestion().tagId);
    EXPECT_EQ(asked, (std::set<std::int64_t>{4, 5, 6}));
    EXPECT_FALSE(console.saw("Database Reset"));

    console.clearCaptured();
    const auto fourth = drawQuestion();
    ASSERT_GE(console.captured().size(), 3u);
    EXPECT_EQ(console.captured()[0], "Database Reset");  // the empty draw prints nothing
    EXPECT_EQ(console.captured()[1], "Tagline ID: " + std::to_string(fourth.tagId));
    for (const auto& [tag, mark] : quiz_tests::playedMarks(*db))
        EXPECT_EQ(mark, tag == fourth.tagId ? "text:1" : "text:0") << tag;
}

TEST_F(QuestionDrawTest, AfterTheResetAnyTaglineMayComeAgain) {
    // The tagline just asked is as likely as the others: over many cycles it comes back.
    auto rows = quiz_tests::genre(1, 4, 1, 1, 1);
    for (auto& r : rows) r.played = r.tagId == 1 ? "0" : "1";
    open(rows);
    bool repeated = false;
    for (int i = 0; i < 60 && !repeated; ++i) {
        const auto last = drawQuestion().tagId;
        auto reset = db->prepare("UPDATE taglines SET Played = '1' WHERE Tag_ID <> ?1");
        reset.bind(1, last);
        reset.run();
        repeated = drawQuestion().tagId == last;
    }
    EXPECT_TRUE(repeated);
}

TEST_F(QuestionDrawTest, ADecoyMayBeAMovieWhoseTaglinesWereAllPlayed) {
    auto rows = quiz_tests::genre(8, 4, 1, 1, 1);
    for (auto& r : rows) r.played = r.tagId == 1 ? "0" : "1";
    open(rows);
    const auto q = drawQuestion();
    EXPECT_EQ(q.tagId, 1);
    std::set<std::int64_t> decoys(q.decoyTagIds.begin(), q.decoyTagIds.end());
    EXPECT_EQ(decoys, (std::set<std::int64_t>{2, 3, 4}));
}

TEST_F(QuestionDrawTest, AGenreShortOfMoviesBorrowsDecoysFromOthers) {
    // Genre 9 has two movies; the third and fourth answers come from other genres, never
    // repeating a movie or a title already on the screen.
    auto rows = concat(quiz_tests::genre(9, 2, 2, 1, 1), quiz_tests::genre(4, 3, 1, 10, 10));
    rows.push_back({20, 20, "Movie 1", 6});  // another genre's movie with a title already shown
    for (auto& r : rows) r.played = r.category == 9 ? "0" : "1";
    open(rows);
    for (int i = 0; i < 20; ++i) {
        console.clearCaptured();
        const auto q = drawQuestion();
        EXPECT_EQ(q.category, 9);
        EXPECT_EQ(categoryOf(q.decoyTagIds[0]), 9);
        std::set<std::int64_t> movies{q.movieId};
        std::set<std::string> titles{q.title};
        for (int d = 0; d < 3; ++d) {
            movies.insert(movieOf(q.decoyTagIds[d]));
            titles.insert(q.decoyTitles[d]);
        }
        EXPECT_EQ(movies.size(), 4u);
        EXPECT_EQ(titles.size(), 4u);
        EXPECT_TRUE(console.saw("Category 9 has too few movies"));
        EXPECT_TRUE(console.saw("Movie3 ID: "));
        db->exec("UPDATE taglines SET Played = '0' WHERE Category = 9");  // keep asking genre 9
    }
}

struct FailureCase {
    std::string name;
    std::vector<TaglineRow> rows;
    DrawFailure failure;
};
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name << " (" << c.rows.size() << " rows)"; }

class QuestionDrawFailure : public QuestionDrawTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(QuestionDrawFailure, GivesNoQuestionAndLeavesTheFileAsItWas) {
    open(GetParam().rows);
    const auto before = quiz_tests::playedMarks(*db);
    const auto outcome = draw();
    EXPECT_FALSE(outcome.question);
    EXPECT_EQ(outcome.failure, GetParam().failure);
    EXPECT_TRUE(console.saw("No question: "));
    EXPECT_EQ(quiz_tests::playedMarks(*db), before);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, QuestionDrawFailure,
    ::testing::Values(FailureCase{"EmptyTable", {}, DrawFailure::NoTaglines},
                      FailureCase{"ThreeMoviesInAll", quiz_tests::genre(2, 3, 2, 1, 1), DrawFailure::TooFewMovies},
                      // Four movies, but the one of another genre shares a title with one of
                      // the first: the player could not tell those two answers apart.
                      FailureCase{"FourMoviesThreeTitles",
                                  {{1, 1, "Saw", 12, "1"}, {2, 2, "Cujo", 12, "1"}, {3, 3, "Alien", 12, "1"},
                                   {4, 4, "Saw", 5, "1"}},
                                  DrawFailure::TooFewMovies}),
    [](const auto& info) { return info.param.name; });

TEST_F(QuestionDrawTest, AnEmptyTableResetsOnceAndStops) {
    open({});
    EXPECT_EQ(draw().failure, DrawFailure::NoTaglines);
    EXPECT_EQ(std::count(console.captured().begin(), console.captured().end(), "Database Reset"), 1);
}

TEST_F(QuestionDrawTest, ATableOfAnotherShapeIsUnreadable) {
    quiz_tests::writeTaglines(path, {});
    {
        auto raw = engine::Database::open(path, console);
        raw->exec("DROP TABLE taglines");
        raw->exec("CREATE TABLE taglines (Tag_ID INTEGER)");
        raw->exec("INSERT INTO taglines VALUES (1)");
    }
    db = engine::Database::open(path, console, engine::DatabaseOptions::documents());
    ASSERT_TRUE(db);
    EXPECT_EQ(draw().failure, DrawFailure::Unreadable);
}

TEST_F(QuestionDrawTest, ALockedCopyIsUnreadableAndKeepsItsMarks) {
    open(quiz_tests::genre(1, 4, 1, 1, 1));
    auto other = engine::Database::open(path, console, engine::DatabaseOptions::documents());
    ASSERT_TRUE(other);
    ASSERT_TRUE(other->exec("BEGIN IMMEDIATE"));
    EXPECT_EQ(draw().failure, DrawFailure::Unreadable);
    other->exec("ROLLBACK");
    for (const auto& [tag, mark] : quiz_tests::playedMarks(*db)) EXPECT_EQ(mark, "text:0") << tag;
    EXPECT_TRUE(draw().question);  // once the lock is gone the next question draws
}

TEST_F(QuestionDrawTest, TitlesAndTaglinesComeBackExactlyAsStored) {
    const std::string title = "Amélie \"Le Fabuleux\" d'Apostrophe; DROP TABLE taglines; --";
    auto rows = quiz_tests::genre(7, 3, 1, 2, 2);
    rows.push_back({1, 1, title, 7, "0", "Qu'est-ce que c'est? \"Ça\""});
    for (auto& r : rows) r.played = r.tagId == 1 ? "0" : "1";
    open(rows);
    const auto q = drawQuestion();
    EXPECT_EQ(q.title, title);
    EXPECT_EQ(q.tagline, "Qu'est-ce que c'est? \"Ça\"");
    EXPECT_EQ(quiz_tests::playedMarks(*db).size(), 4u);
}

TEST_F(QuestionDrawTest, ADamagedPageIsUnreadableWithoutACrash) {
    std::vector<TaglineRow> rows;
    for (std::int64_t id = 1; id <= 400; ++id) rows.push_back({id, id, "Movie " + std::to_string(id), id % 4 + 1});
    quiz_tests::writeTaglines(path, rows);
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096 + 100);  // inside the table's first pages
        const std::string junk(8000, '\x5a');
        file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    db = engine::Database::open(path, console, engine::DatabaseOptions::documents());
    if (!db) GTEST_SKIP() << "the damage already stops the open, which the scene handles";
    const auto outcome = draw();
    EXPECT_FALSE(outcome.question);
    EXPECT_EQ(outcome.failure, DrawFailure::Unreadable);
}

TEST_F(QuestionDrawTest, TheShippedTaglinesNeverRunShortOfDecoys) {
    std::filesystem::copy_file(std::filesystem::path(PELLORIM_RESOURCES) / "taglines.sqlite", path);
    db = engine::Database::open(path, console, engine::DatabaseOptions::documents());
    ASSERT_TRUE(db);
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(draw().question);
    EXPECT_FALSE(console.saw("too few movies"));
}
