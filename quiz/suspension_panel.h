#pragma once
// The panel a game waits behind while the app is in the background: opened by the round's
// system listener when the app is suspended during a question, shown at rest at once over
// everything on the screen, outside the question's scene, so that a change of scene does
// not take it away. RESUME lets the game go on and removes it; QUIT GAME asks, then
// abandons the game. It reaches the question only through the handle of the question
// that is showing, which is empty once that question has gone.
//
// The panel holds the frame-counted timers that exist when it opens; tweens and ms timers
// run on, so a question's feedback can end under it and the next question be built there.
// Such a question starts held behind the panel, as if the panel had opened on its first
// frame, so that nothing of it runs unseen.
#include <memory>

#include "quiz/panel_button.h"
#include "quiz/question_handle.h"
#include "shell/app.h"
#include "shell/click_sound.h"
#include "shell/sound_toggle.h"

namespace pellorim {

class SuspensionPanel {
public:
    explicit SuspensionPanel(App& app);
    SuspensionPanel(const SuspensionPanel&) = delete;
    SuspensionPanel& operator=(const SuspensionPanel&) = delete;

    /// "applicationSuspend": opens the panel while the game is active (never twice, and not
    /// while the pause panel is up: both clear the flag).
    void onSuspend(const std::weak_ptr<QuestionHandle>& showing);
    /// Every question as its build ends: from now on the panel acts on this one.
    void questionShown(const std::weak_ptr<QuestionHandle>& showing);

    /// From the suspension until its pieces are removed.
    bool isOpen() const { return state_ != State::Closed; }

private:
    enum class State { Closed, Open, Rising };

    /// `showSuspensionPanel`.
    void open();
    void makePieces();
    void resumeFromSuspension();
    void quit();
    /// Removes the nine pieces and ends everything they started.
    void close();

    App& app_;
    std::unique_ptr<engine::SceneKit> ownerKit_;
    std::unique_ptr<engine::SceneKit> panelKit_;  ///< one per opening
    ClickSound click_;
    std::weak_ptr<QuestionHandle> showing_;
    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<engine::Rect> blocker_;
    std::shared_ptr<engine::ImageRect> frame_;
    std::shared_ptr<engine::Text> scoreLine_, questionLine_;
    PanelButton resume_, quit_;
    std::unique_ptr<SoundToggle> sound_;
    State state_ = State::Closed;
};

}  // namespace pellorim
