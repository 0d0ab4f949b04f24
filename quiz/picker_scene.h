#pragma once
// A round picker: `pickArcade`, `pickCasual` or `pickSurvival`. Each build writes the
// mode fields of the coming game, so nothing chosen in an earlier showing carries over
// but casual's clock setting. Arcade and casual choose the length on a pager (written
// only when a slide comes to rest); casual also switches the clock; survival states its
// rules. Play goes through the how-to-play screen while "howToPlay.txt" asks for it
// (never from casual), otherwise the loading veil rises and the round follows 200 ms on.
#include <memory>
#include <optional>

#include "quiz/picker_rules.h"
#include "shell/click_sound.h"
#include "shell/game_scene.h"
#include "shell/settings_files.h"
#include "shell/slide_pager.h"

namespace pellorim {

class PickerScene : public GameScene {
public:
    PickerScene(App& app, engine::SceneKit& kit, Picker picker);
    std::shared_ptr<engine::Group> create() override;
    bool hasCleanUp() const override;
    void cleanUp() override;

private:
    void buildFixedArt();
    void buildLengthPager(float y);
    void buildClockSwitch();
    void buildSurvivalRules();
    void buildPlay();
    void startPulse();
    void onLengthSettled();
    void onClockTap();
    void onPlay();

    Picker picker_;
    std::shared_ptr<engine::Group> group_;
    std::optional<ClickSound> click_;
    std::shared_ptr<engine::Rect> blocker_;
    std::shared_ptr<engine::Text> veilText_;
    std::shared_ptr<engine::ImageRect> highlight_;
    std::shared_ptr<engine::ImageRect> clockSwitch_;
    std::unique_ptr<SlidePager> pager_;
    FlagRead howToPlay_;
};

}  // namespace pellorim
