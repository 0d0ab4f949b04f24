#pragma once
// Which games enter the local high scores. Every table keeps all its rows, but a game is
// only tested against its five best: it qualifies when it is not casual and either beats
// one of them or finds fewer than five. Only a qualifying game with points is stored.
#include <cstdint>
#include <vector>

#include "records/high_score_store.h"

namespace pellorim {

struct TopFiveVerdict {
    bool qualifies = false;  ///< the game made its table's top five
    bool stored = false;     ///< it qualifies with points, so its row is written
};

/// Judges a game of `gameType` with `totalScore` against its table's five best rows.
TopFiveVerdict judgeTopFive(std::int64_t gameType, std::int64_t totalScore, const std::vector<HighScoreRow>& topFive);

}  // namespace pellorim
