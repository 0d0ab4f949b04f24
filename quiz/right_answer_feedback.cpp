#include "quiz/right_answer_feedback.h"

#include "quiz/achievement_ids.h"
#include "quiz/badge_popups.h"
#include "quiz/badge_progress.h"
#include "quiz/feedback_motion.h"

namespace pellorim {

namespace {

// The request goes out whether or not the player is signed in, and nothing waits for it;
// a badge whose achievement has no identifier in the settings unlocks locally only. Game
// Center is asked to show its own completion banner.
UnlockReport unlockReportFor(App& app) {
    UnlockReport report;
    report.requestAchievement = [&app](const BadgeEntry& badge) {
        const std::string& id = achievementId(app.settings, badge.badgeId);
        auto* service = app.services.socialGaming.get();
        if (id.empty() || !service) return;
        if (app.onIPhoneOS())
            service->unlockAchievementShowingBanner(id);
        else
            service->unlockAchievement(id);
    };
    report.logEvent = [&app](const std::string& event) { app.logEvent(event); };
    return report;
}

void raise(engine::EffectText& text) {
    if (auto g = text.group()) g->toFront();
}

}  // namespace

RightAnswerFeedback::RightAnswerFeedback(QuestionParts& parts, engine::SceneKit& kit, BadgeStore& badges,
                                         std::function<void()> finish)
    : parts_(parts), kit_(kit), badges_(badges), finish_(std::move(finish)) {}

void RightAnswerFeedback::onRightAnswer() {
    App& app = parts_.app;
    QuestionState& state = parts_.state;
    const bool casual = app.session.gameTypeValue == 3;

    const RightAnswerScore score = scoreRightAnswer(app.session, state.pointsInPlay);
    state.pointsInPlay = score.awarded;
    if (badgesCount(app.session))
        state.unlockedBadges = advanceBadgeProgress(badges_, unlockReportFor(app), score.streak, state.question.category);

    parts_.blocker->toFront();
    image_ = casual ? app.newObject(parts_.group, "correctNoScore.png", 291, 98, 160, 215)
                    : app.newObject(parts_.group, "correct.png", 291, 192, 160, 240);
    if (!casual) showPoints(score);
    engine::TweenSpec dim;
    dim.time = 500;
    dim.alpha = 0.9f;
    kit_.tween(parts_.blocker, std::move(dim));

    if (state.unlockedBadges.empty())
        kit_.performAfterDelay(holdSeconds(casual, score.streak), [this] { flyOut(); });
    else
        showBadgePopups(parts_, kit_, [this] { flyOut(); });
}

void RightAnswerFeedback::showPoints(const RightAnswerScore& score) {
    engine::EffectText& points = parts_.pointsText;
    if (score.streak < 2) {
        // The first answer of a streak shows its points alone, lower and pulsing at once.
        if (auto g = points.group()) points.setPosition(g->x, 280);
        raise(points);
        points.setText(pointsLabel(score.awarded));
        points.flyIn(letterFlyIn(parts_.visibleHeight));
        points.pulse();
        return;
    }
    engine::EffectText& multiplier = parts_.multiplierText;
    raise(multiplier);
    multiplier.setText(multiplierLabel(score.streak));
    multiplier.wobble();
    multiplier.flyIn(multiplierGrowIn());
    raise(points);
    points.setText(pointsLabel(score.base));
    points.flyIn(letterFlyIn(parts_.visibleHeight));
    kit_.performAfterDelay(kCountUpDelaySeconds, [this, score] { countUp(score); });
}

// Each tick changes the digits in place; the last shows the exact points and starts the
// pulse.
void RightAnswerFeedback::countUp(const RightAnswerScore& score) {
    auto tick = std::make_shared<int>(0);
    kit_.performAfterDelay(
        kCountUpTickSeconds,
        [this, score, tick] {
            ++*tick;
            parts_.pointsText.setText(pointsLabel(countUpShown(score, *tick)));
            if (*tick == kCountUpTicks) parts_.pointsText.pulse();
        },
        kCountUpTicks);
}

void RightAnswerFeedback::flyOut() {
    auto spin = spinOut(false);
    spin.onComplete = [this] { finish_(); };
    kit_.tween(image_, std::move(spin));
    for (engine::EffectText* text : {&parts_.multiplierText, &parts_.pointsText})
        if (auto g = text->group()) kit_.tween(g, spinOut(true));
}

}  // namespace pellorim
