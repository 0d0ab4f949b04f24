#include "menus/rating_alert.h"

#include "engine/ui/alert.h"

namespace pellorim {

void showRatingAlert(engine::SceneKit& kit, std::function<void(int)> onAnswer) {
    engine::Alert::show(kit, {.title = "Help support an indie developer",
                                     .message = "Rate our app?",
                                     .buttons = {"Rate Pellorim", "Maybe Later", "Stop Bugging Me"},
                                     .onComplete = [answer = std::move(onAnswer)](const engine::AlertEvent& e) { answer(e.index); }});
}

}  // namespace pellorim
