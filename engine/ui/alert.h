#pragma once
// The modal alert: a title, a message and up to three buttons on a card in the middle of
// the screen, over a dim layer that takes every touch and tap. Tapping a button closes
// the alert and reports that button; the "back" key (its "up", after a "down" seen while
// the alert is up) or `dismiss` closes it as cancelled. Each alert reports exactly once.
// While an alert is up it takes every key from the screen below. Alerts shown while one
// is up stack: the newest lies in front and takes the keys and touches; the ones below
// wait, untouched, until it closes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/modal_overlay.h"

namespace engine {

enum class AlertAction { Clicked, Cancelled };

struct AlertEvent {
    AlertAction action = AlertAction::Cancelled;
    int index = 0;  ///< the chosen button, from 1; 0 when cancelled
    bool cancelled() const { return action == AlertAction::Cancelled; }
};

struct AlertSpec {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  ///< at most three; more are left out
    std::function<void(const AlertEvent&)> onComplete;
    /// A tap outside the card closes the alert as cancelled (else it only blocks).
    bool dismissOnOutsideTap = false;
};

class Alert : public ModalOverlay {
public:
    static constexpr size_t kMaxButtons = 3;

    /// Shows the alert in front of everything on the stage's overlay. It belongs to the
    /// opener's kit: when that ends, the alert goes without a report.
    static std::shared_ptr<Alert> show(SceneKit& opener, AlertSpec spec);

    Alert(std::unique_ptr<SceneKit> kit, AlertSpec spec);

    /// Closes the alert as cancelled; nothing once it has closed.
    void dismiss() { close(AlertEvent{AlertAction::Cancelled, 0}); }
    const AlertSpec& spec() const { return spec_; }

private:
    void build();
    void addButton(size_t index, float top, float width);
    void onBack() override { dismiss(); }
    void onOutsideTap() override {
        if (spec_.dismissOnOutsideTap) dismiss();
    }
    void close(const AlertEvent& event);

    AlertSpec spec_;
};

}  // namespace engine
