#pragma once
// `advanceBadgeProgress`: what one right answer of arcade or survival does to the twelve
// badges. Badge by badge in number order, each read, judged and written before the next is
// read: a locked badge whose rule counts the answer gets its new progress, and unlocks when
// that progress equals its goal exactly (a stored progress already past the goal never
// unlocks). An unlocked badge, or one without a row, is never written.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "quiz/badge_catalogue.h"
#include "quiz/badge_store.h"
#include "shell/session_state.h"

namespace pellorim {

/// What an unlock tells the outside, in this order: the achievement request, then (after
/// the badge has joined the answer's list) the analytics event.
struct UnlockReport {
    std::function<void(const BadgeEntry&)> requestAchievement;
    std::function<void(const std::string& event)> logEvent;
};

/// Casual games leave the badges alone: nothing is read or written.
inline bool badgesCount(const SessionState& session) { return session.gameTypeValue != 3; }

/// Moves the badges on for a right answer with this streak (this answer counted) to a
/// question of this genre code; returns the badges it unlocked, in ascending order.
std::vector<int> advanceBadgeProgress(BadgeStore& store, const UnlockReport& report, std::int64_t streak,
                                      std::int64_t genreCode);

}  // namespace pellorim
