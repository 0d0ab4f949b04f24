#include "records/game_record.h"

namespace pellorim {

GameRecord GameRecord::of(const SessionState& session) {
    GameRecord game;
    game.table = {session.gameTypeValue.value_or(0), session.gameQuestionsTotal.value_or(0),
                  session.gameQuestionsType.value_or(0)};
    game.totalScore = session.totalScore.value_or(0);
    game.correctAnswers = session.correctAnswers.value_or(0);
    return game;
}

GameRecord recordGame(const SessionState& session, HighScoreStore& store, NewScoreRow& row,
                      const LeaderboardPost& post, engine::Console& console) {
    auto game = GameRecord::of(session);
    const auto best = store.topFive(game.table);
    console.line("Highscores: the top-five query returned " + std::to_string(best.size()) + " rows");
    game.verdict = judgeTopFive(game.table.gameType, game.totalScore, best);
    if (game.verdict.stored) {
        post.send(game.table, game.totalScore);
        row.store(store, {.score = game.totalScore,
                          .name = session.prevName.value_or(""),
                          .table = game.table,
                          .correctAnswers = game.correctAnswers});
    }
    game.layout = resultsLayoutFor(game.table.gameType, game.verdict.stored);
    game.shareRow = shareRowFor(game.layout, game.totalScore);
    return game;
}

}  // namespace pellorim
