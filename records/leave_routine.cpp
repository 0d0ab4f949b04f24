#include "records/leave_routine.h"

namespace pellorim {

LeaveRoutine::PressStep LeaveRoutine::press(Choice choice) {
    if (leaving_) return PressStep::Nothing;
    choice_ = choice;
    if (!pressedOnce_) {
        pressedOnce_ = true;
        waiting_ = true;
        return PressStep::AskForAdvert;
    }
    goOn();
    return PressStep::GoOn;
}

LeaveRoutine::AnswerStep LeaveRoutine::goOn() {
    waiting_ = false;
    leaving_ = true;
    return AnswerStep::GoOn;
}

LeaveRoutine::AnswerStep LeaveRoutine::advertEvent(std::string_view type) {
    if (!waiting_ || leaving_) return AnswerStep::Nothing;
    if (type == "adNotReceived" || type == "adClosed") return goOn();
    if (type == "adClicked") {
        // The advert client opens the page itself; the player comes back to the screen.
        waiting_ = false;
        return AnswerStep::LowerVeil;
    }
    return AnswerStep::Nothing;
}

LeaveRoutine::AnswerStep LeaveRoutine::resume() {
    if (leaving_) return AnswerStep::Nothing;
    waiting_ = false;
    return AnswerStep::LowerVeil;
}

bool LeaveRoutine::leaveByMenuKey() {
    if (leaving_) return false;
    waiting_ = false;
    leaving_ = true;
    return true;
}

}  // namespace pellorim
