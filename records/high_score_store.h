#pragma once
// The local high scores: the `highscores` table of "highscores.sqlite" in the documents
// folder, and the six statements the game runs on it. Every value is bound (whole numbers
// as integers, the name as text) and every statement stands on its own, without a
// transaction: a row is added by one commit and named by another.
//
// A file that cannot serve is said on the console once, and no file is created, replaced or
// repaired: a missing, damaged or table-less file leaves the store without a connection, so
// listings come back empty and writes report failure; a file the game may not write is still
// listed.
//
// Durability: the connection keeps a write-ahead log that is flushed on every commit, so an
// insert or a name update that has returned survives the program being killed and a power cut.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sqlite/database.h"
#include "engine/storage/storage.h"

namespace pellorim {

inline constexpr std::string_view kHighScoresFile = "highscores.sqlite";

/// The game types the table keeps; casual (3) is never stored.
inline constexpr std::int64_t kArcadeGame = 1, kSurvivalGame = 2, kCasualGame = 3;

/// The key of one high-score table: mode, round length (0 for survival), question kind.
struct HighScoreTable {
    std::int64_t gameType = 0;
    std::int64_t questionsTotal = 0;
    std::int64_t questionsType = 0;
};

/// One row of `highscores`, its seven columns in table order.
struct HighScoreRow {
    std::int64_t scoreId = 0;
    std::int64_t score = 0;
    std::string name;
    std::int64_t gameType = 0;
    std::int64_t questionsTotal = 0;
    std::int64_t questionsType = 0;
    std::int64_t correctAnswers = 0;
};

/// What the insert writes; the database gives the id.
struct NewHighScore {
    std::int64_t score = 0;
    std::string name;
    HighScoreTable table;
    std::int64_t correctAnswers = 0;
};

class HighScoreStore {
public:
    /// Opens the documents copy of "highscores.sqlite".
    static HighScoreStore open(const engine::Storage& storage, engine::Console& console);
    /// Works on a connection opened elsewhere; none, or one without the table, leaves the
    /// store unusable (with a console line for the missing table).
    HighScoreStore(std::optional<engine::Database> db, engine::Console& console);

    /// Whether there is a connection with the table on it.
    bool isOpen() const { return db_.has_value(); }

    /// The five best rows of one table, best first.
    std::vector<HighScoreRow> topFive(const HighScoreTable& table);
    /// Adds one row; false when nothing was written.
    bool insert(const NewHighScore& score);
    /// The id of the newest row of the whole file (the row just inserted), by id, not by score.
    std::optional<std::int64_t> newestId();
    /// Writes a name into one row; false unless exactly that row was changed.
    bool updateName(std::int64_t scoreId, std::string_view name);
    /// The five best arcade rows of a round length, best first.
    std::vector<HighScoreRow> arcadeListing(std::int64_t questionsTotal);
    /// The five best survival rows, best first.
    std::vector<HighScoreRow> survivalListing();

private:
    std::vector<HighScoreRow> rows(engine::Statement& query);

    std::optional<engine::Database> db_;
};

}  // namespace pellorim
