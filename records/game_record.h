#pragma once
// What the results screen does with the game that has just ended, before it draws anything:
// the top-five rule on the game's table and, for a stored score, the leaderboard post, the
// insert and the new row's id, in that order. No failure of the file changes the verdict,
// so the screen shows its layout by the rule whatever the database did.
#include <cstddef>
#include <optional>

#include "engine/sqlite/database.h"
#include "records/high_score_store.h"
#include "records/leaderboard_post.h"
#include "records/new_score_row.h"
#include "records/results_layout.h"
#include "records/top_five_rule.h"
#include "shell/session_state.h"

namespace pellorim {

struct GameRecord {
    HighScoreTable table;
    std::int64_t totalScore = 0;
    std::int64_t correctAnswers = 0;
    TopFiveVerdict verdict;
    ResultsLayout layout = ResultsLayout::GameOver;
    std::optional<float> shareRow;  ///< none: no share button

    /// The game's table and counts as the session holds them (an unset count is 0).
    static GameRecord of(const SessionState& session);
};

/// Judges the game, posts and stores it when it qualifies with points; the new row's id
/// is kept in `row`. Says on the console how many rows the top-five query returned.
GameRecord recordGame(const SessionState& session, HighScoreStore& store, NewScoreRow& row,
                      const LeaderboardPost& post, engine::Console& console);

}  // namespace pellorim
