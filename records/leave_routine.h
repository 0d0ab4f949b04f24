#pragma once
// How the results screen leaves. The first press of RE-PLAY or MENU raises the veil and asks
// for one full-screen advert; the screen goes on when the advert is closed or none came, and
// stays when the player followed it. A later press goes on at once, without a second advert.
// Every press records its choice, which the going-on uses.
//
// Advert answers count only while the screen waits for them: once the veil has been lowered
// (the advert followed, or the app resumed) or the screen is leaving, a late answer changes
// nothing, so a pending advert can never take the player anywhere a second time.
#include <string_view>

namespace pellorim {

class LeaveRoutine {
public:
    enum class Choice { Replay = 1, Menu = 2 };
    /// What a press asks of the screen; both raise the veil first.
    enum class PressStep {
        AskForAdvert,  ///< first press: hide the name field and the banner, ask for the advert
        GoOn,          ///< later press: go on with the choice
        Nothing,       ///< the screen is leaving already
    };
    /// What an advert answer or a resume asks of the screen.
    enum class AnswerStep { GoOn, LowerVeil, Nothing };

    PressStep press(Choice choice);
    /// An event of the full-screen advert client: "adNotReceived", "adClosed", "adClicked", ...
    AnswerStep advertEvent(std::string_view type);
    /// "applicationResume": the veil comes down unless the screen is leaving.
    AnswerStep resume();
    /// The menu key leaves at once, unless the screen is leaving already.
    bool leaveByMenuKey();

    Choice choice() const { return choice_; }
    bool pressedOnce() const { return pressedOnce_; }
    bool waitingForAdvert() const { return waiting_; }
    bool leaving() const { return leaving_; }

private:
    AnswerStep goOn();

    Choice choice_ = Choice::Replay;
    bool pressedOnce_ = false;
    bool waiting_ = false;
    bool leaving_ = false;
};

}  // namespace pellorim
