#pragma once
// The scoring of a right answer: the n-th right answer in a row is worth n times the points
// in play, and the points text counts up from the base to the awarded points in 20 ticks.
#include <cstdint>
#include <string>

#include "shell/session_state.h"

namespace pellorim {

inline constexpr int kCountUpTicks = 20;
inline constexpr double kCountUpTickSeconds = 0.05;
/// The count-up starts this long after the answer.
inline constexpr double kCountUpDelaySeconds = 2.0;

struct RightAnswerScore {
    std::int64_t base = 0;     ///< the points in play at the answer
    std::int64_t streak = 0;   ///< this answer counted
    std::int64_t awarded = 0;  ///< base times streak
};

/// Counts the answer into the session: one more on the streak and on the right answers, the
/// awarded points onto the total (in casual too, where the score is never shown). Unset
/// fields count from 0.
RightAnswerScore scoreRightAnswer(SessionState& session, std::int64_t pointsInPlay);

/// The count-up's step: the growth over 20 ticks, rounded to the nearest whole number with
/// halves up (137 with a streak of 3: 13.7, so 14).
std::int64_t countUpStep(const RightAnswerScore& score);
/// The value shown after tick 1 to 20: the base plus tick steps, and on the 20th tick the
/// exact awarded points, whatever the rounding made of the steps.
std::int64_t countUpShown(const RightAnswerScore& score, int tick);

/// "+" and the points: "+150".
std::string pointsLabel(std::int64_t points);
/// " x " and the streak: " x 2".
std::string multiplierLabel(std::int64_t streak);

/// How long the feedback of a right answer holds before its fly-out when no badge unlocked.
double holdSeconds(bool casual, std::int64_t streak);

}  // namespace pellorim
