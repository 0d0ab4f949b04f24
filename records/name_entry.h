#pragma once
// The name field of a stored score. It opens holding the name the row was stored with and
// names the row at most once: on "submitted" the text becomes the row's name and the
// session's last name, and the field gives way to the name as plain text. While the field
// edits, a dimming layer lies over the rest of the screen and swallows every touch and tap,
// so no button and no share acts; the field stays in front of it and keeps the keyboard. A
// click on the layer ends the editing without submitting, as Escape does.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/text_field.h"
#include "shell/app.h"

namespace pellorim {

class NameEntry {
public:
    /// Called with the submitted text, once.
    using Submit = std::function<void(const std::string& name)>;

    NameEntry(App& app, engine::SceneKit& kit, engine::Group& screen, Submit submit);

    /// Whether the player is editing the name now.
    bool editing() const { return editing_; }
    /// Whether the field is still on the screen (no name submitted yet).
    bool fieldShown() const { return field_ != nullptr; }
    /// The screen is leaving: the field gives way to the session's last name as plain text.
    void close();

    engine::TextField* field() const { return field_.get(); }
    engine::Rect* dimmer() const { return dimmer_.get(); }

private:
    void onField(const engine::TextFieldEvent& event);
    void showDimmer();
    void removeDimmer();
    void replaceFieldBy(const std::string& name);

    App& app_;
    engine::SceneKit& kit_;
    engine::Group& screen_;
    Submit submit_;
    std::shared_ptr<engine::TextField> field_;
    std::shared_ptr<engine::Rect> dimmer_;
    bool editing_ = false;
};

}  // namespace pellorim
