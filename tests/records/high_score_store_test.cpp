// The six statements on "highscores.sqlite": what they write, what they read back, and how
// the store behaves on a file that cannot serve.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/storage/file_reader.h"
#include "records/new_score_row.h"
#include "tests/records/high_score_fixture.h"

namespace {

using pellorim::HighScoreStore;
using pellorim::NewScoreRow;
using records_tests::kArcade10;
using records_tests::kArcade25;
using records_tests::kSurvival;

using HighScoreStatements = records_tests::HighScoreFixture;

TEST_F(HighScoreStatements, TheInsertWritesEveryColumnWithItsType) {
    auto store = openStore();
    ASSERT_TRUE(store.isOpen());
    NewScoreRow row;
    ASSERT_TRUE(row.store(store, {.score = 1234, .name = "", .table = {1, 25, 1}, .correctAnswers = 17}));
    const auto id = std::to_string(*row.id());
    EXPECT_EQ(sql("SELECT Score || ',' || quote(Name) || ',' || Game_Type || ',' || Questions_Total || ',' || "
                  "Questions_Type || ',' || Correct_Answers FROM highscores WHERE Score_ID = " + id),
              "1234,'',1,25,1,17");
    // Whole numbers go in as integers and the name as text, even when it is empty.
    EXPECT_EQ(sql("SELECT typeof(Score_ID) || typeof(Score) || typeof(Name) || typeof(Game_Type) || "
                  "typeof(Questions_Total) || typeof(Questions_Type) || typeof(Correct_Answers) FROM highscores"),
              "integerintegertextintegerintegerintegerinteger");
    EXPECT_TRUE(console.captured().empty());
}

TEST_F(HighScoreStatements, TheNewestIdFollowsTheIdNotTheScore) {
    seed(kArcade10, {900, 800});
    seed(kSurvival, {700});
    auto store = openStore();
    NewScoreRow row;
    ASSERT_TRUE(row.store(store, {.score = 10, .name = "low", .table = kArcade25}));
    EXPECT_EQ(sql("SELECT Score FROM highscores WHERE Score_ID = " + std::to_string(*row.id())), "10");
    EXPECT_EQ(store.newestId(), row.id());
}

TEST_F(HighScoreStatements, AnEmptyFileHasNoNewestId) {
    EXPECT_EQ(openStore().newestId(), std::nullopt);
}

TEST_F(HighScoreStatements, ARowIsNamedOnceAndNoOtherRowChanges) {
    seed(kArcade10, {300});
    auto store = openStore();
    NewScoreRow row;
    ASSERT_TRUE(row.store(store, {.score = 200, .name = "Ann", .table = kArcade10}));
    EXPECT_TRUE(row.name(store, "Bea"));
    EXPECT_FALSE(row.name(store, "Cid"));
    EXPECT_EQ(sql("SELECT group_concat(Name, '|') FROM (SELECT Name FROM highscores ORDER BY Score_ID)"), "p300|Bea");
}

TEST_F(HighScoreStatements, AFailedInsertHoldsNoIdSoNoNameReachesAnOlderRow) {
    // Asked after a failed insert, the newest id would be the previous game's row.
    seed(kArcade10, {300});
    HighScoreStore store(engine::Database::open(file(), console, engine::DatabaseOptions::resources()), console);
    NewScoreRow row;
    EXPECT_FALSE(row.store(store, {.score = 250, .name = "", .table = kArcade10}));
    EXPECT_EQ(row.id(), std::nullopt);
    EXPECT_FALSE(row.name(store, "intruder"));
    EXPECT_EQ(sql("SELECT group_concat(Name, '|') FROM highscores"), "p300");
}

TEST_F(HighScoreStatements, ListingsKeepToTheirTableBestFirstAtMostFive) {
    seed(kArcade10, {10, 60, 20, 50, 30, 40});
    seed(kArcade25, {250});
    seed(kSurvival, {7, 9, 8});
    seed({2, 10, 1}, {999});  // a survival row is found by its mode alone
    auto store = openStore();
    EXPECT_EQ(scoresOf(store.arcadeListing(10)), (std::vector<std::int64_t>{60, 50, 40, 30, 20}));
    EXPECT_EQ(scoresOf(store.arcadeListing(25)), (std::vector<std::int64_t>{250}));
    EXPECT_EQ(scoresOf(store.arcadeListing(50)), (std::vector<std::int64_t>{}));
    EXPECT_EQ(scoresOf(store.survivalListing()), (std::vector<std::int64_t>{999, 9, 8, 7}));
    const auto best = store.arcadeListing(10).front();
    EXPECT_EQ(best.name, "p60");
    EXPECT_EQ(best.gameType, 1);
    EXPECT_EQ(best.questionsTotal, 10);
    EXPECT_EQ(best.questionsType, 1);
}

struct NameCase {
    const char* label;
    std::string name;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

class StoredNames : public records_tests::HighScoreFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(StoredNames, AreKeptExactlyAsTyped) {
    auto store = openStore();
    NewScoreRow row;
    ASSERT_TRUE(row.store(store, {.score = 5, .name = "before", .table = kArcade10}));
    ASSERT_TRUE(row.name(store, GetParam().name));
    const auto listed = store.arcadeListing(10);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front().name, GetParam().name);
    EXPECT_EQ(sql("SELECT typeof(Name) FROM highscores"), "text");
    EXPECT_TRUE(console.captured().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Names, StoredNames,
    ::testing::Values(NameCase{"Empty", ""}, NameCase{"Accented", "Zoë Ångström"},
                      NameCase{"Emoji", "\xF0\x9F\x8E\xAC Reel"}, NameCase{"Quotes", "O'Brien \"Bob\""},
                      NameCase{"SqlText", "x'); DROP TABLE highscores; --"}, NameCase{"Percent", "%s %d ?1 :name"},
                      NameCase{"Long", std::string(5000, 'n')}, NameCase{"Digits", "00042"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

// Files that cannot serve: the store says so on the console, lists nothing, stores nothing,
// and leaves the documents folder exactly as it found it.
struct BadFileCase {
    const char* label;
    void (*spoil)(const std::filesystem::path& file, engine::Console& console);
    const char* said;
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.label; }

class BadHighScoreFiles : public records_tests::HighScoreFixture, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadHighScoreFiles, AreReportedAndLeftAlone) {
    GetParam().spoil(file(), console);
    console.clearCaptured();
    const auto before = listing();
    const auto bytes = engine::readWholeFile(file(), console);
    auto store = openStore();
    EXPECT_FALSE(store.isOpen());
    EXPECT_TRUE(store.topFive(kArcade10).empty());
    EXPECT_TRUE(store.survivalListing().empty());
    NewScoreRow row;
    EXPECT_FALSE(row.store(store, {.score = 100, .name = "x", .table = kArcade10}));
    EXPECT_FALSE(row.name(store, "y"));
    EXPECT_TRUE(console.saw(GetParam().said)) << ::testing::PrintToString(console.captured());
    { auto gone = std::move(store); }
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(engine::readWholeFile(file(), console), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadHighScoreFiles,
    ::testing::Values(
        BadFileCase{"Damaged",
                    [](const std::filesystem::path& f, engine::Console&) {
                        std::ofstream(f, std::ios::binary | std::ios::trunc) << std::string(3000, '\x5a');
                    },
                    "cannot be used"},
        BadFileCase{"Missing", [](const std::filesystem::path& f, engine::Console&) { std::filesystem::remove(f); }, "cannot be used"},
        BadFileCase{"WithoutTheTable",
                    [](const std::filesystem::path& f, engine::Console& console) {
                        auto db = engine::Database::open(f, console);
                        db->exec("DROP TABLE highscores; CREATE TABLE other (x INTEGER)");
                    },
                    "has no highscores table"}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.label); });

}  // namespace

namespace {

using HighScoreReadOnly = records_tests::HighScoreFixture;

TEST_F(HighScoreReadOnly, AConnectionThatCannotWriteStillListsButStoresNothing) {
    seed(kArcade10, {300, 200});
    HighScoreStore store(engine::Database::open(file(), console, engine::DatabaseOptions::resources()), console);
    ASSERT_TRUE(store.isOpen());
    EXPECT_EQ(scoresOf(store.topFive(kArcade10)), (std::vector<std::int64_t>{300, 200}));
    NewScoreRow row;
    EXPECT_FALSE(row.store(store, {.score = 100, .name = "x", .table = kArcade10}));
    EXPECT_TRUE(console.saw("readonly")) << ::testing::PrintToString(console.captured());
    EXPECT_EQ(sql("SELECT count(*) FROM highscores"), "2");
}

TEST_F(HighScoreReadOnly, AFileTheGameMayNotWriteIsListedAndSaidSo) {
    seed(kArcade10, {300});
    std::filesystem::permissions(file(), std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                             std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    if (::access(file().c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes read-only files (root)";
    const auto bytes = engine::readWholeFile(file(), console);
    {
        auto store = openStore();
        EXPECT_EQ(scoresOf(store.arcadeListing(10)), (std::vector<std::int64_t>{300}));
        NewScoreRow row;
        EXPECT_FALSE(row.store(store, {.score = 900, .name = "x", .table = kArcade10}));
        EXPECT_TRUE(console.saw("can only be read")) << ::testing::PrintToString(console.captured());
    }
    EXPECT_EQ(engine::readWholeFile(file(), console), bytes);
}

// A stored score and its name are on disk once their statements have returned: a program
// killed straight afterwards, with its connection never closed, loses neither.
using HighScoreDurability = records_tests::HighScoreFixture;

TEST_F(HighScoreDurability, AScoreAndItsNameSurviveTheProgramBeingKilled) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The store is never closed: the process dies with its connection open.
        static auto store = openStore();
        NewScoreRow row;
        row.store(store, {.score = 4321, .name = "", .table = kSurvival, .correctAnswers = 43});
        row.name(store, "Kept");
        std::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    auto store = openStore();
    const auto rows = store.survivalListing();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().score, 4321);
    EXPECT_EQ(rows.front().name, "Kept");
}

}  // namespace
