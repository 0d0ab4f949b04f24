#pragma once
// What both of the round's panels do to the question beneath them: hold it where it
// stands (answer buttons dead, the active flag clear, the frame-counted timers keeping
// their counts, every sound paused) and later let it go on from there.
#include "engine/timer/frame_timers.h"
#include "quiz/question_handle.h"
#include "shell/app.h"

namespace pellorim {

/// `question` is the question that is showing, or null when none is.
void holdQuestion(App& app, engine::FrameTimers& timers, QuestionHandle* question);
/// The active flag is set again only where a question is showing: outside a question it
/// stays clear, so a later suspension there opens nothing.
void releaseQuestion(App& app, engine::FrameTimers& timers, QuestionHandle* question);

}  // namespace pellorim
