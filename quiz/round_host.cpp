#include "quiz/round_host.h"

namespace pellorim {

void RoundHost::registerSystemListener() {
    // Ending the old kit takes the earlier game's listener away with it.
    listenerKit_ = app_.makeOwnerKit();
    listenerKit_->onSystemEvent([this](const engine::SystemEvent& e) { onSystemEvent(e); });
}

void RoundHost::showing(std::weak_ptr<QuestionHandle> question) {
    showing_ = std::move(question);
    suspension_.questionShown(showing_);
}

void RoundHost::onSystemEvent(const engine::SystemEvent& event) {
    switch (event.type) {
        case engine::SystemEventType::ApplicationSuspend: suspension_.onSuspend(showing_); break;
        case engine::SystemEventType::ApplicationExit:
            if (auto question = showing_.lock()) question->closeTaglines();
            break;
        default: break;
    }
}

}  // namespace pellorim
