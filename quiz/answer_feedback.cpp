#include "quiz/answer_feedback.h"

#include "quiz/countdown_sounds.h"

namespace pellorim {

AnswerFeedback::AnswerFeedback(QuestionParts& parts)
    : parts_(parts),
      badges_(BadgeStore::open(parts.app.storage, parts.app.console)),
      kit_(parts.kit.child()),
      right_(parts, *kit_, badges_, [this] { finish(false); }),
      miss_(parts, *kit_, [this] { finish(true); }) {}

// The feedback's kit ends before the pieces its callbacks use.
AnswerFeedback::~AnswerFeedback() { kit_->end(); }

void AnswerFeedback::onAnswerButton(int slot, engine::ButtonPhase phase) {
    if (phase != engine::ButtonPhase::Release) return;
    QuestionState& state = parts_.state;
    if (!state.awaitingAnswer) return;
    state.awaitingAnswer = false;
    // The clock, the points countdown, a countdown start still to come and the time-out
    // all end here; the texts keep the values they had.
    parts_.kit.game().cancelAll();
    parts_.app.audio.stop(kSlowCountdownChannel);
    parts_.app.audio.stop(kFastCountdownChannel);
    if (slot == state.rightSlot) {
        play(parts_.sounds.correctAnswer);
        right_.onRightAnswer();
    } else {
        play(parts_.sounds.wrongAnswer);
        showWrongAnswer();
    }
}

void AnswerFeedback::showWrongAnswer() {
    parts_.app.session.numberCorrectAnswers = 0;
    parts_.blocker->toFront();
    miss_.revealCorrectAnswer(parts_.app.newObject(parts_.group, "wrong.png", 291, 192, 160, 240));
}

void AnswerFeedback::onTimeOut() {
    QuestionState& state = parts_.state;
    if (!state.awaitingAnswer) return;
    state.awaitingAnswer = false;
    parts_.app.session.numberCorrectAnswers = 0;
    parts_.blocker->toFront();
    auto art = parts_.app.newObject(parts_.group, "timeExpired.png", 291, 191, 160, 240);
    play(parts_.sounds.wrongAnswer);
    miss_.revealCorrectAnswer(std::move(art));
}

void AnswerFeedback::finish(bool miss) {
    if (finished_) return;
    finished_ = true;
    parts_.nextQuestion(miss);
}

void AnswerFeedback::play(engine::SoundHandle sound) {
    if (parts_.app.session.soundOn()) parts_.app.audio.play(sound);
}

}  // namespace pellorim
