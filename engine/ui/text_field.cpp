#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/ui/text_editing.h"

namespace engine {

namespace {
constexpr float kCaretWidth = 2;
}

std::shared_ptr<TextField> TextField::make(SceneKit& kit, Group& parent, TextFieldSpec spec) {
    auto field = std::make_shared<TextField>(kit, std::move(spec));
    parent.insert(field);
    return field;
}

TextField::TextField(SceneKit& kit, TextFieldSpec spec) : kit_(kit.child()), spec_(std::move(spec)) {
    if (spec_.onEvent) spec_.onEvent = kit_->guardArgs(std::move(spec_.onEvent));
    x = spec_.left;
    y = spec_.top;
    Stage& stage = kit_->stage();
    background_ = stage.newRect(*this, 0, 0, spec_.width, spec_.height, spec_.background);
    // The field takes the touches that land on it, as a native field does.
    background_->onTouch = [](const TouchEvent&) { return true; };
    kit_->onTap(*background_, [this](const TapEvent&) {
        beginEditing();
        return true;
    });
    const float pad = std::min(6.0f, spec_.width / 10);
    shown_ = stage.newText(*this, "", pad, spec_.height / 2, spec_.font, spec_.size, TextAlign::Left, spec_.textColor);
    const float caretHeight = std::min(spec_.height - 4, stage.metrics().height(spec_.font, spec_.size));
    caret_ = stage.newRect(*this, pad, (spec_.height - caretHeight) / 2, kCaretWidth, caretHeight, spec_.textColor);
    caret_->isVisible = false;
    setText(spec_.text);
}

TextField::~TextField() {
    // A field taken away while editing must not leave the keyboard up.
    if (isEditing()) kit_->setKeyboardShown(false);
}

void TextField::setText(std::string text) {
    text_.clear();
    appendWithin(text_, text, spec_.maxLength);
    refresh();
}

void TextField::refresh() {
    // Like a native field scrolled to its end: the start of a long text slides out at the left.
    const float room = spec_.width - 2 * shown_->x - kCaretWidth;
    std::string visible = text_;
    shown_->setText(visible);
    while (!visible.empty() && shown_->width() > room) {
        size_t cut = 1;
        while (cut < visible.size() && (static_cast<unsigned char>(visible[cut]) & 0xC0) == 0x80) ++cut;
        visible.erase(0, cut);
        shown_->setText(visible);
    }
    caret_->x = shown_->x + shown_->width() + kCaretWidth / 2 + 1;
    if (isEditing()) caret_->isVisible = true;  // solid while typing, blinking when idle
}

void TextField::endOtherFields(const Group& group) {
    for (const auto& child : group.children()) {
        if (auto* field = dynamic_cast<TextField*>(child.get()); field && field != this && field->isEditing())
            field->dismissKeyboard();
        if (child->kind() == Kind::Group) endOtherFields(static_cast<const Group&>(*child));
    }
}

void TextField::beginEditing() {
    if (isEditing()) return;
    // One field has the keyboard at a time.
    endOtherFields(kit_->stage().root());
    endOtherFields(kit_->stage().overlay());
    if (!kit_->alive()) return;
    editKit_ = kit_->child();
    editKit_->onTextInput([this](const TextInputEvent& e) { return onInput(e); });
    editKit_->after(kBlinkMs, [this] { caret_->isVisible = !caret_->isVisible; }, 0);
    kit_->setKeyboardShown(true);
    caret_->isVisible = true;
    emit(TextFieldPhase::Began);
}

void TextField::stopEditing() {
    editKit_.reset();
    caret_->isVisible = false;
    kit_->setKeyboardShown(false);
}

void TextField::dismissKeyboard() {
    if (!isEditing()) return;
    stopEditing();
    emit(TextFieldPhase::Ended);
}

bool TextField::onInput(const TextInputEvent& event) {
    if (!isEditing()) return false;
    if (event.key == "return") {
        stopEditing();
        emit(TextFieldPhase::Submitted);
        return true;
    }
    if (event.key == "escape") {
        dismissKeyboard();
        return true;
    }
    if (event.key == "backspace") {
        if (text_.empty()) return true;
        eraseLastCharacter(text_);
    } else if (!event.key.empty() || !appendWithin(text_, sanitizeTyped(event.text), spec_.maxLength)) {
        return true;  // an editing key we do not know, or nothing that could be added
    }
    refresh();
    emit(TextFieldPhase::Editing);
    return true;
}

void TextField::emit(TextFieldPhase phase) {
    if (!spec_.onEvent) return;
    // The handler may remove this field; it stays alive until the handler returns.
    auto keep = weak_from_this().lock();
    auto fn = spec_.onEvent;
    fn(TextFieldEvent{phase, text_, this});
}

}  // namespace engine
