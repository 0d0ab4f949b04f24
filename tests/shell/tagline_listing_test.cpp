#include "shell/tagline_listing.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/sqlite/database.h"
#include "tests/support/game_fixture.h"
#include "tests/support/test_name.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameFixture;

constexpr engine::Color kMagenta = engine::Color::rgb255(255, 0, 255);

struct TaglineListing : GameFixture {
    fs::path copy() const { return documents.path() / "taglines.sqlite"; }

    /// The texts that lie on the stage itself, outside every group, top to bottom.
    std::vector<engine::Text*> looseTexts() {
        std::vector<engine::Text*> texts;
        const auto& root = eng->stage.root();
        for (size_t i = 0; i < root.numChildren(); ++i)
            if (auto* text = dynamic_cast<engine::Text*>(root.childAt(i).get())) texts.push_back(text);
        return texts;
    }
    /// "Title: Tagline" of every row, read as the table gives them.
    std::vector<std::string> rowsOf(const fs::path& path) {
        auto db = engine::Database::open(path, console, engine::DatabaseOptions::resources());
        std::vector<std::string> lines;
        if (!db) return lines;
        auto rows = db->prepare("SELECT * FROM taglines");
        while (rows.step()) lines.push_back(rows.getText("Title") + ": " + rows.getText("Tagline"));
        return lines;
    }
    /// How many of this process's open files are the documents copy.
    int openHandlesOnCopy() {
        int handles = 0;
        const fs::path target = fs::weakly_canonical(copy());
        for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
            std::error_code ec;
            if (fs::read_symlink(fd.path(), ec) == target) ++handles;
        }
        return handles;
    }
    /// A documents copy of our own, made before start-up, which then leaves it alone.
    void prepareCopy(const std::function<void(engine::Database&)>& fill) {
        auto db = engine::Database::open(copy(), console, {.access = engine::DatabaseOptions::Access::ReadWriteCreate});
        ASSERT_TRUE(db);
        fill(*db);
    }
};

TEST_F(TaglineListing, NothingRunsItAtStartUp) {
    launch();
    drive->advanceMs(1100);
    EXPECT_TRUE(looseTexts().empty());
    EXPECT_FALSE(console.saw("The path is: "));
    EXPECT_EQ(openHandlesOnCopy(), 0);
}

TEST_F(TaglineListing, ListsEveryShippedTaglineOneLineApart) {
    launch();
    drive->advanceMs(1100);
    const auto expected = rowsOf(copy());
    ASSERT_GT(expected.size(), 15u) << "enough rows to run past the screen";
    pellorim::listTaglines(app());
    drive->frames(1);

    const auto texts = looseTexts();
    ASSERT_EQ(texts.size(), expected.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto& t = *texts[i];
        EXPECT_EQ(t.text(), expected[i]);
        EXPECT_FLOAT_EQ(t.x, 20) << i;
        EXPECT_FLOAT_EQ(t.y, 30.0f * static_cast<float>(i + 1)) << i;
        EXPECT_EQ(t.align(), engine::TextAlign::Left);
        EXPECT_FLOAT_EQ(t.size(), 20);
        EXPECT_EQ(t.color, kMagenta);
    }
    EXPECT_FLOAT_EQ(texts[0]->y, 30);
    EXPECT_FLOAT_EQ(texts[1]->y, 60);
    EXPECT_GT(texts.back()->y, 480) << "nothing scrolls: the later lines lie below the screen";
    EXPECT_EQ(eng->scenes.currentName(), "menu") << "the screen shown stays";
}

TEST_F(TaglineListing, SaysWhichFileAndWhichSQLite) {
    launch();
    console.clearCaptured();
    pellorim::listTaglines(app());
    const auto& lines = console.captured();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "The path is: " + copy().string());
    ASSERT_TRUE(lines[1].starts_with("version "));
    const std::string version = lines[1].substr(8);
    EXPECT_NE(version.find('.'), std::string::npos) << version;
    EXPECT_EQ(version, std::string(sqlite3_libversion()));
}

TEST_F(TaglineListing, ReadsThePreparedCopyByColumnName) {
    prepareCopy([](engine::Database& db) {
        ASSERT_TRUE(db.exec("CREATE TABLE taglines (Tagline TEXT, Played TEXT, Title TEXT)"));
        auto insert = db.prepare("INSERT INTO taglines VALUES (?1, '0', ?2)");
        const std::vector<std::pair<std::string, std::string>> rows{
            {"In space no one can hear you scream.", "Alien"}, {"", "Untitled"}, {"Ünïcode ✓", "L'été"}};
        for (const auto& [tagline, title] : rows) {
            insert.reset();
            insert.bind(1, tagline);
            insert.bind(2, title);
            ASSERT_TRUE(insert.run());
        }
    });
    launch();
    pellorim::listTaglines(app());
    std::vector<std::string> shown;
    for (auto* t : looseTexts()) shown.push_back(t->text());
    EXPECT_EQ(shown, (std::vector<std::string>{"Alien: In space no one can hear you scream.", "Untitled: ",
                                               "L'été: Ünïcode ✓"}));
}

TEST_F(TaglineListing, KeepsTheConnectionUntilTheAppExits) {
    launch();
    pellorim::listTaglines(app());
    EXPECT_GE(openHandlesOnCopy(), 1);
    drive->systemEvent(engine::SystemEventType::ApplicationSuspend);
    drive->systemEvent(engine::SystemEventType::ApplicationResume);
    EXPECT_GE(openHandlesOnCopy(), 1) << "only the exit closes it";
    drive->systemEvent(engine::SystemEventType::ApplicationExit);
    EXPECT_EQ(openHandlesOnCopy(), 0);
    drive->systemEvent(engine::SystemEventType::ApplicationExit);  // a second exit finds it closed
    EXPECT_EQ(openHandlesOnCopy(), 0);
    EXPECT_EQ(looseTexts().size(), rowsOf(copy()).size()) << "the lines stay";
}

// ---- A copy it cannot list -------------------------------------------------------------

struct BadCopy {
    std::string name;
    std::function<void(const fs::path&)> spoil;  ///< run after start-up made the copy
    std::string line;                            ///< a console line says so
    bool listening;                              ///< the connection opened and waits for the exit
};
std::ostream& operator<<(std::ostream& os, const BadCopy& c) { return os << c.name; }

class BadCopies : public TaglineListing, public ::testing::WithParamInterface<BadCopy> {};

TEST_P(BadCopies, ListNothingAndLeaveTheFileAsItIs) {
    launch();
    GetParam().spoil(copy());
    const bool existed = fs::exists(copy());
    const auto size = existed ? fs::file_size(copy()) : 0;
    console.clearCaptured();
    pellorim::listTaglines(app());
    EXPECT_TRUE(looseTexts().empty());
    EXPECT_TRUE(console.saw(GetParam().line)) << ::testing::PrintToString(console.captured());
    EXPECT_EQ(fs::exists(copy()), existed) << "never made here: start-up would then not copy it";
    if (existed) {
        EXPECT_EQ(fs::file_size(copy()), size);
    }
    EXPECT_EQ(openHandlesOnCopy() > 0, GetParam().listening);
    drive->systemEvent(engine::SystemEventType::ApplicationExit);
    EXPECT_EQ(openHandlesOnCopy(), 0);
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    fs::remove(path);
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void replaceWithTable(const fs::path& path, const std::string& createSql) {
    fs::remove(path);
    testing_support::CapturedConsole quiet;
    quiet.capture(false);
    auto db = engine::Database::open(path, quiet, {.access = engine::DatabaseOptions::Access::ReadWriteCreate});
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->exec(createSql));
}

INSTANTIATE_TEST_SUITE_P(
    Copies, BadCopies,
    ::testing::Values(
        BadCopy{"Missing", [](const fs::path& p) { fs::remove(p); }, "cannot open", false},
        BadCopy{"NotADatabase", [](const fs::path& p) { writeBytes(p, std::string(4096, 'x')); },
                "not usable as a database", false},
        BadCopy{"NoTaglinesTable",
                [](const fs::path& p) { replaceWithTable(p, "CREATE TABLE highscores (Title TEXT, Tagline TEXT)"); },
                "no such table: taglines", true},
        BadCopy{"NoTitleColumn",
                [](const fs::path& p) { replaceWithTable(p, "CREATE TABLE taglines (Tagline TEXT); INSERT INTO taglines VALUES ('x')"); },
                "no column \"Title\"", true}),
    testing_support::ByCaseName{});

}  // namespace
