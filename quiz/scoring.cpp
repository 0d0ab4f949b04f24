#include "quiz/scoring.h"

namespace pellorim {

namespace {
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
}  // namespace

RightAnswerScore scoreRightAnswer(SessionState& session, std::int64_t pointsInPlay) {
    RightAnswerScore score;
    score.streak = session.numberCorrectAnswers.value_or(0) + 1;
    session.numberCorrectAnswers = score.streak;
    score.base = pointsInPlay;
    score.awarded = pointsInPlay * score.streak;
    session.totalScore = session.totalScore.value_or(0) + score.awarded;
    session.correctAnswers = session.correctAnswers.value_or(0) + 1;
    return score;
}

std::int64_t countUpStep(const RightAnswerScore& score) {
    // round(d / 20) with halves up is floor((d + 10) / 20).
    return floorDiv(score.awarded - score.base + kCountUpTicks / 2, kCountUpTicks);
}

std::int64_t countUpShown(const RightAnswerScore& score, int tick) {
    if (tick >= kCountUpTicks) return score.awarded;
    return score.base + countUpStep(score) * tick;
}

std::string pointsLabel(std::int64_t points) { return "+" + std::to_string(points); }

std::string multiplierLabel(std::int64_t streak) { return " x " + std::to_string(streak); }

double holdSeconds(bool casual, std::int64_t streak) { return !casual && streak >= 2 ? 6.0 : 3.5; }

}  // namespace pellorim
