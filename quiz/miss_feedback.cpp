/*
 * Plays the end of a missed question as a chain of callbacks. The caption and the title come in
 * while the blocker darkens, the title's completion report starts the wait, and the wait leads to
 * flyOut(). Up to three tweens run there, but only the one on the art carries finish_, so the
 * question is ended once.
 */
#include "quiz/miss_feedback.h"

#include "quiz/feedback_motion.h"

namespace pellorim {

namespace {
constexpr const char* kCaption = "CORRECT ANSWER:";
// The caption has 15 characters, well under this limit, so it stays on the one line that its
// position is worked out for.
constexpr std::size_t kCaptionWrap = 28;
// The caption's one line lies a line step (1.4 x 18) below this origin: centred at 260.2.
constexpr float kCaptionX = 160, kCaptionY = 235;
constexpr double kRevealDelayMs = 700;
constexpr double kWaitSeconds = 2.0;
}  // namespace

MissFeedback::MissFeedback(QuestionParts& parts, engine::SceneKit& kit, std::function<void()> finish)
    : parts_(parts), kit_(kit), finish_(std::move(finish)) {}

void MissFeedback::revealCorrectAnswer(std::shared_ptr<engine::ImageRect> art) {
    art_ = std::move(art);
    caption_ = engine::Paragraph::make(parts_.app.stage(), parts_.group, kCaption, kCaptionWrap, parts_.captionStyle,
                                       kCaptionX, kCaptionY);
    // The tween below only names the end value, so the caption must be made invisible first to
    // have something to fade from.
    caption_->alpha = 0;
    engine::TweenSpec show;
    show.time = 2000;
    show.alpha = 1;
    kit_.tween(caption_, std::move(show));

    engine::EffectText& reveal = parts_.revealText;
    if (auto g = reveal.group()) g->toFront();
    reveal.setText(parts_.state.question.title);
    // The report comes from the text's own timer; the guard keeps it to this feedback.
    reveal.flyIn(letterFlyIn(parts_.visibleHeight, kRevealDelayMs),
                 kit_.guard([this] { kit_.performAfterDelay(kWaitSeconds, [this] { flyOut(); }); }));

    engine::TweenSpec dim;
    dim.time = 500;
    dim.alpha = 0.9f;
    kit_.tween(parts_.blocker, std::move(dim));
}

void MissFeedback::flyOut() {
    auto spin = spinOut(false);
    spin.onComplete = [this] { finish_(); };
    kit_.tween(art_, std::move(spin));
    kit_.tween(caption_, spinOut(true));
    // The text may have no group, in which case just the art and the caption spin out; the end of
    // the question does not depend on this tween.
    if (auto g = parts_.revealText.group()) kit_.tween(g, spinOut(true));
}

}  // namespace pellorim
