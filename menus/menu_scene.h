#pragma once
// The main menu: title art, PLAY, HIGHSCORES & BADGES and MORE GAMES popping in with a
// bounce, the social-gaming logo button and the sound toggle. Every entry ends whatever
// game was being set up; the first entry of a run also runs the rating prompt.
#include <memory>
#include <optional>

#include "engine/ui/image_button.h"
#include "shell/click_sound.h"
#include "shell/game_scene.h"
#include "shell/sound_toggle.h"

namespace pellorim {

class MenuScene : public GameScene {
public:
    MenuScene(App& app, engine::SceneKit& kit);
    std::shared_ptr<engine::Group> create() override;

    /// The rating alert's answer: button 1 to 3, or 0 when it was dismissed.
    void onRatingAnswer(int button);

private:
    void runRatingPrompt();
    std::shared_ptr<engine::ImageButton> mainButton(float y, const std::string& label, float labelSize,
                                                    const std::string& id, const std::string& event,
                                                    std::string target, std::vector<std::shared_ptr<engine::DisplayObject>>& row);

    std::shared_ptr<engine::Group> group_;
    std::optional<ClickSound> click_;
    std::unique_ptr<SoundToggle> toggle_;
};

}  // namespace pellorim
