#include "records/leaderboard_post.h"

#include "shell/format_score.h"

namespace pellorim {

void LeaderboardPost::send(const HighScoreTable& table, std::int64_t totalScore) const {
    const auto board = boards.find(table.gameType, table.questionsTotal, table.questionsType);
    if (board && socialGaming) {
        if (onIPhoneOS) socialGaming->submitScore(*board, totalScore);
        else socialGaming->submitScore(*board, totalScore, formatScore(totalScore));
    }
    if (analytics) analytics->logEvent("Highscore Submitted");
}

}  // namespace pellorim
