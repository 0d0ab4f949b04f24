#include "quiz/question_end.h"

namespace pellorim {

QuestionEnd nextQuestionEnd(const SessionState& session, bool miss, const std::string& currentScene) {
    if (miss && session.gameTypeValue == 2) return {kResultsScene, true};
    // Survival's round length is 0, which no question number reaches.
    if (session.gameProgress && session.gameProgress == session.gameQuestionsTotal) return {kResultsScene, true};
    if (currentScene == kEvenQuestionScene) return {kOddQuestionScene, true};
    return {kEvenQuestionScene, false};
}

}  // namespace pellorim
