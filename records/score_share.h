#pragma once
// The share button of the results screen: a tap logs in to Facebook (while the name is not
// being edited) and, once the login is there, posts the score to the player's wall. An
// error of either shows the "ERROR" alert and keeps the button for another try; a post that
// was made takes the button away and says "Success". Every answer reaches the screen only
// while it is shown.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/services/facebook.h"
#include "shell/app.h"

namespace pellorim {

class ScoreShare {
public:
    /// Whether the player is editing the name (taps do nothing then).
    using Editing = std::function<bool()>;

    /// Builds the button at x 271 and the share row.
    ScoreShare(App& app, engine::SceneKit& kit, engine::Group& screen, float shareRow, std::int64_t totalScore,
               Editing editing);

    /// The button, or null once a post has been made.
    engine::ImageRect* button() const { return button_.get(); }

private:
    void onTap();
    void onAnswer(const engine::FacebookEvent& event);
    void alert(const std::string& title, const std::string& message);

    App& app_;
    engine::SceneKit& kit_;
    std::int64_t totalScore_;
    Editing editing_;
    std::shared_ptr<engine::ImageRect> button_;
};

}  // namespace pellorim
