#include "records/top_five_rule.h"

#include <algorithm>

namespace pellorim {

TopFiveVerdict judgeTopFive(std::int64_t gameType, std::int64_t totalScore, const std::vector<HighScoreRow>& topFive) {
    const bool beatsOne =
        std::any_of(topFive.begin(), topFive.end(), [&](const HighScoreRow& row) { return row.score < totalScore; });
    const bool qualifies = gameType != kCasualGame && (beatsOne || topFive.size() < 5);
    return {.qualifies = qualifies, .stored = qualifies && totalScore > 0};
}

}  // namespace pellorim
