#pragma once
// `endGame`, the screen that ends every game: the result in one of three layouts, the
// top-five rule with the storing of a qualifying score, the name of a stored score, the
// share button, and RE-PLAY and MENU, which leave through one full-screen advert the first
// time. The menu key leaves at once, without an advert; the back key does nothing.
#include <memory>
#include <optional>

#include "engine/services/adverts.h"
#include "engine/ui/image_button.h"
#include "records/game_record.h"
#include "records/high_score_store.h"
#include "records/leave_routine.h"
#include "records/name_entry.h"
#include "records/new_score_row.h"
#include "records/score_share.h"
#include "shell/click_sound.h"
#include "shell/game_scene.h"
#include "shell/pop_in_bounce.h"

namespace pellorim {

inline constexpr const char* kResultsScene = "endGame";

class ResultsScene : public GameScene {
public:
    ResultsScene(App& app, engine::SceneKit& kit);
    std::shared_ptr<engine::Group> create() override;

    /// The full-screen advert client's listener.
    void fullscreenAdListener(const engine::FullscreenAdEvent& event);

private:
    void buildLayout();
    void buildButtons();
    std::shared_ptr<engine::ImageButton> button(float y, const std::string& label, const std::string& id,
                                                const std::string& event, LeaveRoutine::Choice choice,
                                                BounceRow& row);
    void leave(LeaveRoutine::Choice choice);
    void goOn();
    void leaveByMenuKey();
    void onSystemEvent(const engine::SystemEvent& event);
    void removeLifeCycleListener();
    void text(const std::string& content, float x, float y, float size, engine::TextAlign align);

    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<engine::Rect> blocker_;
    std::shared_ptr<engine::Text> veilText_;
    std::optional<ClickSound> click_;
    engine::SoundHandle newHighScoreSound_;
    std::optional<HighScoreStore> store_;
    NewScoreRow row_;
    GameRecord game_;
    LeaveRoutine leaving_;
    std::unique_ptr<NameEntry> name_;
    std::unique_ptr<ScoreShare> share_;
    std::optional<engine::ListenerId> lifeCycleListener_;
};

}  // namespace pellorim
