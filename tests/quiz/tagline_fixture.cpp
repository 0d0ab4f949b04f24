/*
 * Builds small tagline databases for tests and reads their played marks back. Rows come from
 * genre() or are written by hand, writeTaglines stores them in one transaction, and playedMarks
 * shows what the code under test did to them.
 */
#include "tests/quiz/tagline_fixture.h"

#include <gtest/gtest.h>

#include "tests/support/captured_console.h"

namespace quiz_tests {

// A failed ASSERT returns from this function only, so the caller runs on. Tag ids must be unique
// and not 0, or the insert fails.
void writeTaglines(const std::filesystem::path& path, const std::vector<TaglineRow>& rows) {
    testing_support::CapturedConsole quiet;
    quiet.capture(false);
    auto db = engine::Database::open(path, quiet, {.access = engine::DatabaseOptions::Access::ReadWriteCreate});
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->exec("CREATE TABLE taglines (Tag_ID INTEGER PRIMARY KEY CHECK (Tag_ID <> 0), "
                         "Movie_ID INTEGER NOT NULL, Title TEXT NOT NULL, Tagline TEXT NOT NULL, "
                         "Category INTEGER NOT NULL, Played TEXT NOT NULL DEFAULT '0')"));
    db->exec("BEGIN");
    auto insert = db->prepare("INSERT INTO taglines VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    for (const auto& r : rows) {
        // SQLite refuses new bindings on a statement that has been stepped until it is reset.
        insert.reset();
        insert.bind(1, r.tagId);
        insert.bind(2, r.movieId);
        insert.bind(3, r.title);
        insert.bind(4, r.tagline.empty() ? "Tagline " + std::to_string(r.tagId) : r.tagline);
        insert.bind(5, r.category);
        insert.bind(6, r.played);
        ASSERT_TRUE(insert.run());
    }
    db->exec("COMMIT");
}

// Tag ids run on across movies: genre(5, 2, 3, 10, 100) gives tags 10 to 12 to movie 100 and 13 to
// 15 to movie 101. Lists joined in one table need separate tag ranges.
std::vector<TaglineRow> genre(std::int64_t category, int movies, int perMovie, std::int64_t firstTag,
                              std::int64_t firstMovie) {
    std::vector<TaglineRow> rows;
    std::int64_t tag = firstTag;
    for (int m = 0; m < movies; ++m)
        for (int t = 0; t < perMovie; ++t)
            rows.push_back({tag++, firstMovie + m, "Movie " + std::to_string(firstMovie + m), category});
    return rows;
}

std::map<std::int64_t, std::string> playedMarks(engine::Database& db) {
    std::map<std::int64_t, std::string> marks;
    auto query = db.prepare("SELECT Tag_ID, typeof(Played) AS kind, Played FROM taglines");
    while (query.step())
        marks[query.getInt("Tag_ID")] = query.getText("kind") + ":" + query.getText("Played");
    return marks;
}

}  // namespace quiz_tests
