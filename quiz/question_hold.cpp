/*
 * Stops and restarts a question's buttons, timers and sound together; with a null question the
 * buttons are skipped, but timers and audio are still paused or resumed.
 */
#include "quiz/question_hold.h"

#include "engine/audio/audio.h"

namespace pellorim {

void holdQuestion(App& app, engine::FrameTimers& timers, QuestionHandle* question) {
    if (question) question->setAnswersEnabled(false);
    timers.isActive = false;
    timers.pauseAll();
    app.audio.pauseAll();
}

void releaseQuestion(App& app, engine::FrameTimers& timers, QuestionHandle* question) {
    if (question) {
        question->setAnswersEnabled(true);
        timers.isActive = true;
    }
    timers.resumeAll();
    app.audio.resumeAll();
}

}  // namespace pellorim
