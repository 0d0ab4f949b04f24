#include "quiz/register_quiz.h"

namespace pellorim {

void registerQuizScenes(App& app) { (void)app; }

}  // namespace pellorim
