#include "engine/sqlite/statement.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/sqlite/database.h"
#include "tests/support/captured_console.h"
#include "tests/support/temp_dir.h"

using engine::Database;
using engine::DatabaseOptions;

namespace {

class StatementTest : public ::testing::Test {
protected:
    StatementTest() {
        console.capture(false);
        auto opened = Database::open(dir / "taglines.sqlite", console,
                                     {.access = DatabaseOptions::Access::ReadWriteCreate, .writeAheadLog = true});
        EXPECT_TRUE(opened);
        db.emplace(std::move(*opened));
        EXPECT_TRUE(db->exec("CREATE TABLE taglines (Tag_ID INTEGER PRIMARY KEY, Movie_ID INTEGER, "
                             "Title TEXT, Tagline TEXT, Category TEXT, Played INTEGER)"));
    }

    testing_support::TempDir dir;
    testing_support::CapturedConsole console;
    std::optional<Database> db;
};

}  // namespace

TEST_F(StatementTest, BoundTextsComeBackExactly) {
    const std::string texts[] = {
        "It's not \"just\" a movie'; DROP TABLE taglines; --",
        "",
        "Amélie — 東京 ★",
        "?1 ?2 :name @x $y %",
        "trailing blanks   \t\r\n",
        std::string(100000, 'z'),
    };
    auto insert = db->prepare("INSERT INTO taglines (Tagline) VALUES (?1)");
    auto select = db->prepare("SELECT Tagline FROM taglines WHERE Tag_ID = ?1");
    for (const auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        insert.reset();
        ASSERT_TRUE(insert.bind(1, text));
        ASSERT_TRUE(insert.run());
        select.reset();
        select.bind(1, db->lastInsertRowId());
        ASSERT_TRUE(select.step());
        EXPECT_EQ(select.getText("Tagline"), text);
        EXPECT_FALSE(select.step());
    }
    EXPECT_TRUE(console.captured().empty());
}

TEST_F(StatementTest, NumbersAndNullRoundTrip) {
    auto insert = db->prepare("INSERT INTO taglines (Tag_ID, Movie_ID, Title, Played) VALUES (?1, ?2, ?3, ?4)");
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    ASSERT_TRUE(insert.bind(1, big));
    ASSERT_TRUE(insert.bind(2, 2.5));
    ASSERT_TRUE(insert.bind(3, nullptr));
    ASSERT_TRUE(insert.bind(4, 0));
    ASSERT_TRUE(insert.run());

    auto row = db->prepare("SELECT Tag_ID, Movie_ID, Title, Played FROM taglines");
    ASSERT_TRUE(row.step());
    EXPECT_EQ(row.getInt("Tag_ID"), big);
    EXPECT_DOUBLE_EQ(row.getDouble("Movie_ID"), 2.5);
    EXPECT_TRUE(row.isNull("Title"));
    EXPECT_EQ(row.getText("Title"), "");
    EXPECT_FALSE(row.isNull("Played"));
    EXPECT_EQ(row.getInt("Played"), 0);
    EXPECT_EQ(row.getInt(0), big);  // by index as well
    EXPECT_EQ(row.columnCount(), 4);
}

TEST_F(StatementTest, ColumnsAreFoundByTheirNamesInTheResult) {
    ASSERT_TRUE(db->exec("INSERT INTO taglines (Tag_ID, Title, Played) VALUES (7, 'Alien', 1)"));
    auto row = db->prepare("SELECT Played, Title AS Name, Tag_ID FROM taglines");
    ASSERT_TRUE(row.step());
    EXPECT_EQ(row.getInt("Tag_ID"), 7);
    EXPECT_EQ(row.getText("Name"), "Alien");
    EXPECT_EQ(row.getInt("Played"), 1);
    EXPECT_TRUE(console.captured().empty());

    EXPECT_EQ(row.getText("Title"), "");  // renamed in the query
    EXPECT_TRUE(console.saw("no column \"Title\""));
}

TEST_F(StatementTest, RefusedSqlGivesAnInvalidStatementThatDoesNothing) {
    auto bad = db->prepare("SELEKT * FROM taglines");
    EXPECT_FALSE(bad.valid());
    EXPECT_TRUE(console.saw("cannot prepare"));
    EXPECT_FALSE(bad.bind(1, 3));
    EXPECT_FALSE(bad.step());
    EXPECT_FALSE(bad.run());
    EXPECT_EQ(bad.getInt("Tag_ID"), 0);
    EXPECT_EQ(bad.getText(0), "");
}

TEST_F(StatementTest, AFailingStepIsSaidAndResetLetsItGoAgain) {
    ASSERT_TRUE(db->exec("INSERT INTO taglines (Tag_ID) VALUES (1)"));
    auto insert = db->prepare("INSERT INTO taglines (Tag_ID) VALUES (?1)");
    insert.bind(1, 1);
    EXPECT_FALSE(insert.run());
    EXPECT_TRUE(insert.failed());
    EXPECT_TRUE(console.saw("UNIQUE constraint failed"));
    insert.reset();
    insert.bind(1, 2);
    EXPECT_TRUE(insert.run());
    EXPECT_FALSE(insert.failed());
}

TEST_F(StatementTest, ABindOutOfRangeIsSaid) {
    auto select = db->prepare("SELECT Title FROM taglines WHERE Tag_ID = ?1");
    EXPECT_FALSE(select.bind(2, 5));
    EXPECT_TRUE(console.saw("cannot bind parameter 2"));
    EXPECT_FALSE(select.step());
}

TEST_F(StatementTest, AStatementMayOutliveItsDatabase) {
    ASSERT_TRUE(db->exec("INSERT INTO taglines (Tag_ID, Title) VALUES (1, 'Jaws')"));
    auto row = db->prepare("SELECT Title FROM taglines");
    db.reset();
    ASSERT_TRUE(row.step());
    EXPECT_EQ(row.getText("Title"), "Jaws");
}
