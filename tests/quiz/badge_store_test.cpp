/*
 * Checks what a BadgeStore reads and writes, and what it says on the console when it cannot. The
 * tests open the store over the fixture's storage and console, call it, then compare the returned
 * rows, the rows written and the captured lines. Damage to the row, the table or the file is done
 * before the store opens, so the store meets it from the start.
 */
#include "quiz/badge_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>

#include "engine/storage/file_reader.h"
#include "tests/quiz/badge_fixture.h"

namespace {

using testing_support::BadgeWrite;

class BadgeStoreTest : public testing_support::BadgeFixture {};

TEST_F(BadgeStoreTest, ReadsTheWholeRowByNumber) {
    auto store = pellorim::BadgeStore::open(storage, console);
    ASSERT_TRUE(store.isOpen());
    const auto row = store.readBadge(9);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->badgeId, 9);
    EXPECT_EQ(row->unlocked, 0);
    EXPECT_EQ(row->tagName, "Action Junkie");
    EXPECT_FALSE(row->tagDesc.empty());
    EXPECT_GE(row->totalUnlock, 1);
    EXPECT_EQ(row->currentProgress, 0);
    EXPECT_TRUE(console.captured().empty());
}

TEST_F(BadgeStoreTest, ProgressAndUnlockWriteOnlyTheirRow) {
    auto store = pellorim::BadgeStore::open(storage, console);
    EXPECT_TRUE(store.recordProgress(4, 7));
    EXPECT_TRUE(store.recordUnlock(6, 10));
    // The whole list is compared, so a write to a third row fails too. Progress leaves the
    // unlocked flag at 0, while an unlock sets flag and progress together.
    EXPECT_EQ(writes(), (std::vector<BadgeWrite>{{4, 7, 0}, {6, 10, 1}}));
    const auto again = store.readBadge(6);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->unlocked, 1);
    EXPECT_EQ(again->currentProgress, 10);
}

TEST_F(BadgeStoreTest, AMissingRowIsSaidAndFindsNothing) {
    deleteBadge(7);
    auto store = pellorim::BadgeStore::open(storage, console);
    EXPECT_FALSE(store.readBadge(7));
    EXPECT_TRUE(console.saw("Badge 7 has no row in badges.sqlite"));
    EXPECT_TRUE(store.readBadge(8)) << "the other rows are still there";
}

// A documents copy the game cannot use: the store stays closed or finds nothing, says so,
// and leaves the player's file as it was.
struct BrokenFile {
    const char* name;
    const char* bytes;  ///< nullptr: no file at all
    const char* said;
};
void PrintTo(const BrokenFile& c, std::ostream* out) { *out << c.name; }

class BrokenBadgeFile : public testing_support::BadgeFixture, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenBadgeFile, FindsNoRowsAndLeavesTheFile) {
    std::filesystem::remove(path());
    // The unnamed stream closes at the end of the statement, so the bytes are on disk before the
    // store opens the file. With null bytes nothing is written and the path stays removed.
    if (GetParam().bytes) std::ofstream(path(), std::ios::binary) << GetParam().bytes;
    auto store = pellorim::BadgeStore::open(storage, console);
    EXPECT_FALSE(store.readBadge(3));
    EXPECT_FALSE(store.recordProgress(3, 1));
    EXPECT_FALSE(store.recordUnlock(3, 1));
    EXPECT_TRUE(console.saw(GetParam().said)) << ::testing::PrintToString(console.captured());
    if (GetParam().bytes) {
        // The fallback text differs from the bytes of the case, so a file that can no longer be
        // read fails the comparison.
        EXPECT_EQ(engine::readWholeFile(path(), console).value_or("<gone>"), GetParam().bytes);
    } else {
        // SQLite can create a missing database when it opens one, which would leave an empty file
        // here.
        EXPECT_FALSE(std::filesystem::exists(path())) << "a missing copy is not made up";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenBadgeFile,
                         ::testing::Values(BrokenFile{"Missing", nullptr, "Badges unavailable"},
                                           BrokenFile{"NotADatabase", "these are not the badges you are looking for",
                                                      "Badges unavailable"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BadgeStoreTest, ATableWithoutTheBadgesSaysSoOnce) {
    open().exec("DROP TABLE badges");
    auto store = pellorim::BadgeStore::open(storage, console);
    for (int n = 3; n <= 14; ++n) EXPECT_FALSE(store.readBadge(n));
    int lines = 0;
    // The comparison adds 1 for a matching line and 0 otherwise. Twelve reads, badges 3 to 14,
    // must still give 3 lines, so a line per failed read would show up here.
    for (const auto& line : console.captured()) lines += line.find("no such table") != std::string::npos;
    EXPECT_EQ(lines, 3) << "one line per statement, not one per badge";
}

}  // namespace
