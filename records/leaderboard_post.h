#pragma once
// A stored score goes to the leaderboard of its table on the social-gaming service: to
// Game Center as the plain value on "iPhone OS", to OpenFeint elsewhere with the score's
// display text (thousands commas). Nothing is sent for a table without a leaderboard, and
// no answer is awaited; "Highscore Submitted" is logged for every stored score either way.
#include <cstdint>

#include "engine/services/analytics.h"
#include "engine/services/social_gaming.h"
#include "records/high_score_store.h"
#include "shell/leaderboard_ids.h"

namespace pellorim {

struct LeaderboardPost {
    const LeaderboardIds& boards;
    bool onIPhoneOS = false;
    engine::SocialGaming* socialGaming = nullptr;  ///< none: nothing is sent
    engine::Analytics* analytics = nullptr;        ///< none: nothing is logged

    /// Posts `totalScore` of `table`.
    void send(const HighScoreTable& table, std::int64_t totalScore) const;
};

}  // namespace pellorim
