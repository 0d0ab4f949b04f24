#pragma once
// What the round's two panels (the pause panel and the suspension panel) show and where.
// Both show the same eight pieces on x 160; the pause panel drops them from above the
// screen and bounces them to rest, the suspension panel shows them at rest at once, and
// both send them up to the same hidden places when the game resumes.
#include <array>
#include <string>

#include "shell/session_state.h"

namespace pellorim {

inline constexpr float kPanelX = 160;

enum class PanelPiece { Frame, ScoreLine, QuestionLine, QuitButton, QuitLabel, ResumeButton, ResumeLabel, SoundIcon };

struct PanelPlace {
    PanelPiece piece;
    float hiddenY;      ///< above the screen
    float pauseY;       ///< at rest in the pause panel
    float suspensionY;  ///< at rest in the suspension panel
};

/// Every piece, in the order the suspension panel makes them (after its blocker).
inline constexpr std::array<PanelPlace, 8> kPanelPlaces{{
    {PanelPiece::Frame, -245, 220, 220},
    {PanelPiece::ResumeButton, -165, 300, 300},
    {PanelPiece::ResumeLabel, -165, 300, 300},
    {PanelPiece::QuitButton, -235, 230, 230},
    {PanelPiece::QuitLabel, -235, 230, 230},
    {PanelPiece::ScoreLine, -385, 80, 80},
    {PanelPiece::QuestionLine, -315, 150, 135},
    {PanelPiece::SoundIcon, -95, 370, 370},
}};

const PanelPlace& panelPlace(PanelPiece piece);

/// One step of the pause panel's drop: every piece moves to `rise` above its resting y.
struct DropStep {
    float rise;
    double ms;
};
/// The timings of the pop-in bounce applied to y: the fall to rest, 93 up, back, 47 up, back.
inline constexpr std::array<DropStep, 5> kDropSteps{{{0, 300}, {93, 150}, {0, 150}, {47, 75}, {0, 75}}};

/// Both panels' fades and moves when the game resumes.
inline constexpr double kPanelResumeMs = 500;
inline constexpr double kPauseBlockerFadeMs = 300;
inline constexpr float kPanelDarkness = 0.9f;

inline constexpr float kButtonWidth = 200, kButtonHeight = 50;
inline constexpr float kSoundIconSize = 46;
inline constexpr float kPauseLabelSize = 30, kSuspensionLabelSize = 32;

/// "Score: " and the game's score as a plain number; empty in casual, which shows no score.
std::string panelScoreLine(const SessionState& s);
/// "Question " n " of " the round length; survival, which has no length, shows 0.
std::string panelQuestionLine(const SessionState& s);

}  // namespace pellorim
