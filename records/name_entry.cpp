#include "records/name_entry.h"

#include "records/results_layout.h"

namespace pellorim {

NameEntry::NameEntry(App& app, engine::SceneKit& kit, engine::Group& screen, Submit submit)
    : app_(app), kit_(kit), screen_(screen), submit_(std::move(submit)) {
    const auto place = nameFieldPlaceFor(app.platformName(), app.model());
    field_ = engine::TextField::make(kit, screen,
                                     {.left = place.left,
                                      .top = place.top,
                                      .width = place.width,
                                      .height = place.height,
                                      .font = "Impact",
                                      .size = place.fontSize,
                                      .textColor = engine::Color::white(),
                                      .background = engine::Color::rgb(0, 0, 0, 0),
                                      .text = app.session.prevName.value_or(""),
                                      .onEvent = [this](const engine::TextFieldEvent& e) { onField(e); }});
}

void NameEntry::onField(const engine::TextFieldEvent& event) {
    switch (event.phase) {
        case engine::TextFieldPhase::Began:
            editing_ = true;
            showDimmer();
            app_.logEvent("Name Started");
            break;
        case engine::TextFieldPhase::Ended:
            editing_ = false;
            removeDimmer();
            app_.logEvent("Name Cancelled");
            break;
        case engine::TextFieldPhase::Submitted:
            editing_ = false;
            app_.session.prevName = event.text;
            app_.logEvent("Name Submitted");
            if (submit_) submit_(event.text);
            replaceFieldBy(event.text);
            removeDimmer();
            break;
        case engine::TextFieldPhase::Editing: break;
    }
}

void NameEntry::showDimmer() {
    if (dimmer_) return;
    auto& stage = kit_.stage();
    dimmer_ = stage.newRect(screen_, stage.screenOriginX(), stage.screenOriginY(), stage.visibleWidth(),
                            stage.visibleHeight(), engine::Color::black());
    dimmer_->alpha = 0.3f;
    kit_.onTouch(*dimmer_, [](const engine::TouchEvent&) { return true; });
    kit_.onTap(*dimmer_, [this](const engine::TapEvent&) {
        if (field_) field_->dismissKeyboard();
        return true;
    });
    // The phone's field lies over everything the screen draws; here it stays in front.
    field_->toFront();
}

void NameEntry::removeDimmer() {
    if (dimmer_) dimmer_->removeSelf();
    dimmer_.reset();
}

void NameEntry::replaceFieldBy(const std::string& name) {
    // Taken out of the screen first, so the end of its editing reports nothing more.
    auto field = std::move(field_);
    field->removeSelf();
    app_.newRetinaText(screen_, name, results::kNameTextX, results::kNameTextY, "Impact", results::kNameTextSize,
                       engine::TextAlign::Left, engine::Color::white());
}

void NameEntry::close() {
    if (!field_) return;
    editing_ = false;
    removeDimmer();
    replaceFieldBy(app_.session.prevName.value_or(""));
}

}  // namespace pellorim
