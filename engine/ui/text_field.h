#pragma once
// A one-line text field drawn in-engine: a background, the text in a font, size and
// colour, and a blinking caret while it is being edited. A tap on it, or `beginEditing`,
// starts editing: the field takes the keyboard and hears typed text and the editing keys.
// Events, each with the field's text: "began"; "editing" after every change of the text;
// "submitted" on "return", which also ends the editing; "ended" when the editing ends any
// other way (`dismissKeyboard`, "escape", or another field beginning). Each "began" is followed by
// exactly one "submitted" or "ended". Text set from code sends no event.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/kit/scene_kit.h"
#include "engine/base/scope.h"

namespace engine {

class TextField;

enum class TextFieldPhase { Began, Editing, Submitted, Ended };

struct TextFieldEvent {
    TextFieldPhase phase;
    std::string text;
    TextField* target = nullptr;
};

struct TextFieldSpec {
    float left = 0, top = 0;  ///< top-left corner
    float width = 150, height = 40;
    std::string font = "Verdana";
    float size = 20;
    Color textColor = Color::black();
    Color background = Color::white();  ///< fully transparent: no background is drawn
    std::string text;
    std::optional<std::size_t> maxLength;  ///< characters; unset: no limit
    std::function<void(const TextFieldEvent&)> onEvent;
};

class TextField : public Group {
public:
    /// Caret blink: shown, then hidden, each this long.
    static constexpr double kBlinkMs = 500;

    /// Makes the field and inserts it into `parent`.
    /// The field belongs to the kit: after its end the field neither edits nor reports.
    static std::shared_ptr<TextField> make(SceneKit& kit, Group& parent, TextFieldSpec spec);

    TextField(SceneKit& kit, TextFieldSpec spec);
    ~TextField() override;

    const std::string& text() const { return text_; }
    /// Replaces the text (cut to the maximum length); no event.
    void setText(std::string text);
    void setOnEvent(std::function<void(const TextFieldEvent&)> fn) { spec_.onEvent = kit_->guardArgs(std::move(fn)); }

    bool isEditing() const { return editKit_ != nullptr; }
    /// Starts editing, as a tap on the field does; nothing while it is editing already.
    void beginEditing();
    /// Hides the keyboard: the editing ends with "ended"; nothing while not editing.
    void dismissKeyboard();

    /// The text as drawn: the end of the text that fits the field, the caret after it.
    const Text& shownText() const { return *shown_; }
    const Rect& caret() const { return *caret_; }

private:
    bool onInput(const TextInputEvent& event);
    void stopEditing();
    void refresh();
    void emit(TextFieldPhase phase);
    void endOtherFields(const Group& group);

    std::unique_ptr<SceneKit> kit_;
    TextFieldSpec spec_;
    std::string text_;
    std::shared_ptr<Rect> background_, caret_;
    std::shared_ptr<Text> shown_;
    std::unique_ptr<SceneKit> editKit_;  // present while editing
};

}  // namespace engine
