#pragma once
// A documents folder holding the shipped "highscores.sqlite", a store on it, and a second,
// plain connection for looking at what the statements wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "records/high_score_store.h"
#include "tests/support/captured_console.h"
#include "tests/support/temp_dir.h"

namespace records_tests {

inline const pellorim::HighScoreTable kArcade10{1, 10, 1}, kArcade25{1, 25, 1}, kSurvival{2, 0, 1};

struct HighScoreFixture : ::testing::Test {
    testing_support::TempDir documents{"pellorim-highscores"};
    testing_support::CapturedConsole console;
    engine::Storage storage{documents.path(), PELLORIM_RESOURCES, console};

    HighScoreFixture() {
        console.capture(false);
        EXPECT_TRUE(storage.copyToDocuments(pellorim::kHighScoresFile, engine::Folder::Resources));
    }

    std::filesystem::path file() const { return documents / std::string(pellorim::kHighScoresFile); }
    pellorim::HighScoreStore openStore() { return pellorim::HighScoreStore::open(storage, console); }

    /// Rows of one table as the game would have left them, named after their scores.
    void seed(const pellorim::HighScoreTable& table, const std::vector<std::int64_t>& scores) {
        auto store = openStore();
        for (auto score : scores)
            ASSERT_TRUE(store.insert({.score = score, .name = "p" + std::to_string(score), .table = table}));
    }

    /// One value of the file, read on a connection of its own.
    std::string sql(const std::string& query) {
        auto db = engine::Database::open(file(), console, engine::DatabaseOptions::resources());
        if (!db) return "<no database>";
        auto row = db->prepare(query);
        return row.step() ? row.getText(0) : "<no row>";
    }

    /// The names in the documents folder, sorted.
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(documents.path()))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::vector<std::int64_t> scoresOf(const std::vector<pellorim::HighScoreRow>& rows) {
        std::vector<std::int64_t> out;
        for (const auto& row : rows) out.push_back(row.score);
        return out;
    }
};

}  // namespace records_tests
