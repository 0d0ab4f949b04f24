#pragma once
// `game`: a bare question screen that no live scene leads to. It shows the tagline of one
// of four drawn numbers and the four titles as plain lines (nothing to touch, nothing
// scored), slides a countdown marker across its bar, and leads back through `reload`. It
// reads the shipped copy of the taglines and writes nothing.
#include <memory>
#include <optional>

#include "engine/sqlite/database.h"
#include "shell/click_sound.h"
#include "shell/game_scene.h"

namespace pellorim {

inline constexpr const char* kBareQuestionScene = "game";

class BareQuestionScene : public GameScene {
public:
    /// The marker's slide in frames, whatever the frame rate: its 10 s counted at 30 fps.
    static constexpr int kMarkerFrames = 300;
    static constexpr double kMarkerDelayMs = 2000;

    BareQuestionScene(App& app, engine::SceneKit& kit) : GameScene(app, kit) {}
    std::shared_ptr<engine::Group> create() override;

private:
    void showQuestion();

    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<engine::ImageRect> marker_;
    std::optional<ClickSound> click_;
    std::optional<engine::Database> taglines_;
};

}  // namespace pellorim
