#pragma once
// The state of one question. It lives with the question's scene and every question starts
// from these values.
#include <cstdint>
#include <vector>

#include "quiz/drawn_question.h"

namespace pellorim {

/// Ten times the answer time: what a right answer is worth before the streak.
inline constexpr std::int64_t kStartingPoints = 200;
/// The answer time on the clock.
inline constexpr int kAnswerSeconds = 20;

struct QuestionState {
    /// Cleared by the first answer release that acts and by the time-out; both act only
    /// while it is set, so a question takes one answer or one time-out.
    bool awaitingAnswer = true;
    int rightSlot = 1;  ///< 1 to 4 from the top
    std::int64_t pointsInPlay = kStartingPoints;
    int secondsLeft = kAnswerSeconds;
    std::vector<int> unlockedBadges;  ///< Badge_ID values the right answer unlocked
    int timerFrameRate = 60;          ///< 30 on "Android"
    DrawnQuestion question;
};

}  // namespace pellorim
