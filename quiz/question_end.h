#pragma once
// Where a question leads once its feedback has flown out. Survival ends at its first miss,
// arcade and casual after their last question, right or wrong; every other question goes
// on to the next one, built under the other of the round's two scene names (a scene is
// never changed to itself): odd questions are `playArcade`, even ones `playArcade1`.
#include <string>

#include "shell/session_state.h"

namespace pellorim {

inline constexpr const char* kOddQuestionScene = "playArcade";
inline constexpr const char* kEvenQuestionScene = "playArcade1";
inline constexpr const char* kResultsScene = "endGame";

struct QuestionEnd {
    std::string scene;
    bool moveFromRight = false;  ///< otherwise no transition
    bool endsGame() const { return scene == kResultsScene; }
};

/// The change that ends the question showing as `currentScene`, the session holding its
/// question number (`gameProgress`).
QuestionEnd nextQuestionEnd(const SessionState& session, bool miss, const std::string& currentScene);

}  // namespace pellorim
