#pragma once
// A documents copy of the shipped "badges.sqlite" that a test can set up row by row, with
// a trigger that logs every update of the table in order, so a test sees each write (and
// the writes that did not happen) rather than only the end state.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sqlite/database.h"
#include "engine/storage/storage.h"
#include "tests/support/captured_console.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

struct BadgeWrite {
    int badgeId;
    long long progress;
    long long unlocked;
    bool operator==(const BadgeWrite&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const BadgeWrite& w) {
    return os << "{" << w.badgeId << ", " << w.progress << ", " << w.unlocked << "}";
}

/// Sets one badge's goal, progress and lock on a badges database file.
inline void setBadgeRow(const std::filesystem::path& file, engine::Console& console, int badgeId, long long goal,
                        long long progress, long long unlocked = 0) {
    auto db = engine::Database::open(file, console);
    ASSERT_TRUE(db);
    auto st = db->prepare("UPDATE badges SET Total_Unlock = ?2, Current_Progress = ?3, Unlocked = ?4 WHERE Badge_ID = ?1");
    st.bind(1, badgeId);
    st.bind(2, static_cast<std::int64_t>(goal));
    st.bind(3, static_cast<std::int64_t>(progress));
    st.bind(4, static_cast<std::int64_t>(unlocked));
    ASSERT_TRUE(st.run());
}

class BadgeFixture : public ::testing::Test {
protected:
    BadgeFixture() {
        console.capture(false);
        std::filesystem::copy_file(std::filesystem::path(PELLORIM_RESOURCES) / "badges.sqlite", path());
        auto db = open();
        db.exec("CREATE TABLE badge_writes (seq INTEGER PRIMARY KEY, badge INTEGER, progress INTEGER, unlocked INTEGER);"
                "CREATE TRIGGER log_badge_write AFTER UPDATE ON badges BEGIN "
                "INSERT INTO badge_writes (badge, progress, unlocked) "
                "VALUES (NEW.Badge_ID, NEW.Current_Progress, NEW.Unlocked); END;");
    }

    std::filesystem::path path() const { return documents / "badges.sqlite"; }
    engine::Database open() {
        auto db = engine::Database::open(path(), console, engine::DatabaseOptions::documents());
        if (!db) throw std::runtime_error("test badge database cannot be opened");
        return std::move(*db);
    }
    /// Sets one row as a test needs it, without logging the write.
    void setBadge(int badgeId, long long goal, long long progress, long long unlocked = 0) {
        setBadgeRow(path(), console, badgeId, goal, progress, unlocked);
        clearWrites();
    }
    void deleteBadge(int badgeId) {
        auto db = open();
        auto st = db.prepare("DELETE FROM badges WHERE Badge_ID = ?1");
        st.bind(1, badgeId);
        ASSERT_TRUE(st.run());
    }
    void clearWrites() { open().exec("DELETE FROM badge_writes"); }
    /// Every update since the last clear, in order.
    std::vector<BadgeWrite> writes() {
        auto db = open();
        auto st = db.prepare("SELECT badge, progress, unlocked FROM badge_writes ORDER BY seq");
        std::vector<BadgeWrite> out;
        while (st.step()) out.push_back({static_cast<int>(st.getInt(0)), st.getInt(1), st.getInt(2)});
        return out;
    }
    long long progressOf(int badgeId) { return column(badgeId, "Current_Progress"); }
    long long unlockedOf(int badgeId) { return column(badgeId, "Unlocked"); }

    TempDir documents{"pellorim-badges"};
    testing_support::CapturedConsole console;
    engine::Storage storage{documents.path(), PELLORIM_RESOURCES, console};

private:
    long long column(int badgeId, const std::string& name) {
        auto db = open();
        auto st = db.prepare("SELECT " + name + " FROM badges WHERE Badge_ID = ?1");
        st.bind(1, badgeId);
        return st.step() ? st.getInt(0) : -1;
    }
};

}  // namespace testing_support
