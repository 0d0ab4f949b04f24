#include "quiz/badge_popups.h"

#include <memory>

#include "quiz/badge_catalogue.h"

namespace pellorim {

namespace {

constexpr double kPopupSpacingMs = 2500;
constexpr double kFlightMs = 500;
constexpr double kHoldMs = 1000;
constexpr double kFadeMs = 500;
constexpr double kWaitAfterLastSeconds = 1.0;

void showPopup(QuestionParts& parts, engine::SceneKit& kit, const BadgeEntry& badge, bool last,
               const std::function<void()>& thenFlyOut) {
    if (parts.app.session.soundOn()) parts.app.audio.play(parts.sounds.unlockBadge);
    auto art = parts.app.newObject(parts.group, std::string(badge.art), 75, 75, 400, -50);
    auto title = parts.app.newRetinaText(parts.group, std::string(badge.title), 400, -50, "Impact", 18,
                                         engine::TextAlign::Center, engine::Color::white());
    for (auto* piece : {static_cast<engine::DisplayObject*>(art.get()), static_cast<engine::DisplayObject*>(title.get())}) {
        piece->xScale = piece->yScale = 3;
        piece->alpha = 1;
    }
    auto flight = [](float x, float y) {
        engine::TweenSpec s;
        s.time = kFlightMs;
        s.easing = engine::Easing::InOutQuad;
        s.xScale = s.yScale = 1;
        s.alpha = 1;
        s.x = x;
        s.y = y;
        return s;
    };
    auto fade = [] {
        engine::TweenSpec s;
        s.time = kFadeMs;
        s.delay = kHoldMs;
        s.alpha = 0;
        return s;
    };
    auto artFlight = flight(160, 85);
    // The art leads: its flight starts both fades, its fade the wait after the last pop-up.
    artFlight.onComplete = [&kit, weakArt = std::weak_ptr<engine::ImageRect>(art),
                            weakTitle = std::weak_ptr<engine::Text>(title), last, thenFlyOut, fade] {
        auto artNow = weakArt.lock();
        if (!artNow) return;
        auto artFade = fade();
        if (last)
            artFade.onComplete = [&kit, thenFlyOut] { kit.performAfterDelay(kWaitAfterLastSeconds, thenFlyOut); };
        kit.tween(artNow, std::move(artFade));
        if (auto t = weakTitle.lock()) kit.tween(t, fade());
    };
    kit.tween(art, std::move(artFlight));
    kit.tween(title, flight(160, 135));
}

}  // namespace

void showBadgePopups(QuestionParts& parts, engine::SceneKit& kit, std::function<void()> thenFlyOut) {
    const auto& badges = parts.state.unlockedBadges;
    for (size_t i = 0; i < badges.size(); ++i) {
        const BadgeEntry* badge = findBadge(badges[i]);
        if (!badge) continue;
        const bool last = i + 1 == badges.size();
        kit.after(kPopupSpacingMs * static_cast<double>(i + 1),
                  [&parts, &kit, badge, last, thenFlyOut] { showPopup(parts, kit, *badge, last, thenFlyOut); });
    }
}

}  // namespace pellorim
