#include "engine/ui/alert.h"

#include "engine/ui/word_wrap.h"

namespace engine {

namespace {

// The card of a night at the movies: ticket paper with a brass rim, charcoal title, ink
// message, crimson buttons.
constexpr Color kDim = Color::rgb(0, 0, 0, 0.55f);
constexpr Color kCard = Color::rgb255(0xf8, 0xf2, 0xe5);
constexpr Color kRim = Color::rgb255(0xd8, 0xa2, 0x3e);
constexpr Color kTitle = Color::rgb255(0x22, 0x1d, 0x20);
constexpr Color kMessage = Color::rgb255(0x4d, 0x4b, 0x4b);
constexpr Color kButton = Color::rgb255(0x8c, 0x14, 0x26);
constexpr Color kButtonPressed = Color::rgb255(0x4a, 0x07, 0x11);
constexpr Color kButtonText = kCard;

constexpr float kCardWidth = 280, kPad = 18, kGap = 10, kInnerWidth = kCardWidth - 2 * kPad;
constexpr float kTitleSize = 17, kTitleMinSize = 14, kTitleStep = 21, kMessageSize = 13, kMessageStep = 18;
constexpr float kButtonHeight = 38, kButtonGap = 8, kButtonTextSize = 14;
constexpr const char* kTitleFont = "Verdana-Bold";
constexpr const char* kMessageFont = "Verdana";

// Lines of a text that fit the card, measured in the font; a line end in the text starts
// a new line of its own.
std::vector<std::string> cardLines(const Stage& stage, const std::string& text, const std::string& font,
                                   float size) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    const auto fits = [&](const std::string& line) { return stage.metrics().width(line, font, size) <= kInnerWidth; };
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        auto part = wrapWords(splitWords(std::string_view(text).substr(start, end - start)), fits);
        if (part.empty()) part.emplace_back();
        lines.insert(lines.end(), part.begin(), part.end());
        start = end + 1;
    }
    return lines;
}

// A title is kept on one line by a smaller size where it can be; past the smallest it wraps.
float titleSize(const Stage& stage, const std::string& title) {
    float size = kTitleSize;
    while (size > kTitleMinSize && stage.metrics().width(title, kTitleFont, size) > kInnerWidth) size -= 1;
    return size;
}

}  // namespace

std::shared_ptr<Alert> Alert::show(SceneKit& opener, AlertSpec spec) {
    if (spec.onComplete) spec.onComplete = opener.guardArgs(std::move(spec.onComplete));
    auto alert = std::make_shared<Alert>(opener.child(), std::move(spec));
    alert->build();
    return alert;
}

Alert::Alert(std::unique_ptr<SceneKit> kit, AlertSpec spec) : ModalOverlay(std::move(kit)), spec_(std::move(spec)) {
    if (spec_.buttons.size() > kMaxButtons) {
        this->kit().console().line("Alert \"" + spec_.title + "\": only the first three buttons are shown");
        spec_.buttons.resize(kMaxButtons);
    }
}

void Alert::build() {
    Stage& stage = this->stage();
    openOverlay(kDim);

    const float titleFontSize = titleSize(stage, spec_.title);
    const auto titleLines = cardLines(stage, spec_.title, kTitleFont, titleFontSize);
    const auto messageLines = cardLines(stage, spec_.message, kMessageFont, kMessageSize);
    const size_t buttons = spec_.buttons.size();
    float height = 2 * kPad + kTitleStep * static_cast<float>(titleLines.size());
    if (!messageLines.empty()) height += kGap + kMessageStep * static_cast<float>(messageLines.size());
    if (buttons > 0)
        height += 2 * kGap + kButtonHeight * static_cast<float>(buttons) + kButtonGap * static_cast<float>(buttons - 1);

    const float cx = stage.contentWidth() / 2;
    float top = stage.contentHeight() / 2 - height / 2;
    auto card = stage.newRect(*this, cx - kCardWidth / 2, top, kCardWidth, height, kCard);
    card->cornerRadius = 12;
    card->stroke = kRim;
    card->strokeWidth = 2;

    float y = top + kPad;
    for (const auto& line : titleLines) {
        stage.newText(*this, line, cx, y + kTitleStep / 2, kTitleFont, titleFontSize, TextAlign::Center, kTitle);
        y += kTitleStep;
    }
    if (!messageLines.empty()) y += kGap;
    for (const auto& line : messageLines) {
        stage.newText(*this, line, cx, y + kMessageStep / 2, kMessageFont, kMessageSize, TextAlign::Center, kMessage);
        y += kMessageStep;
    }
    y += 2 * kGap;
    for (size_t i = 0; i < buttons; ++i) {
        addButton(i, y, kInnerWidth);
        y += kButtonHeight + kButtonGap;
    }

}

void Alert::addButton(size_t index, float top, float width) {
    Stage& stage = this->stage();
    const float cx = stage.contentWidth() / 2;
    auto face = stage.newRect(*this, cx - width / 2, top, width, kButtonHeight, kButton);
    face->cornerRadius = 8;
    stage.newText(*this, spec_.buttons[index], cx, top + kButtonHeight / 2, kTitleFont, kButtonTextSize,
                  TextAlign::Center, kButtonText);
    // Both handlers live on the button's own face, so they cannot outlive it.
    Rect* raw = face.get();
    kit().onTouch(*face, [this, raw](const TouchEvent& e) {
        const bool down = e.phase == TouchPhase::Began ||
                          (e.phase == TouchPhase::Moved && raw->containsLocal(raw->contentToLocal({e.x, e.y})));
        raw->fill = down ? kButtonPressed : kButton;
        if (e.phase == TouchPhase::Began) kit().setFocus(raw);
        return true;
    });
    kit().onTap(*face, [this, index](const TapEvent&) {
        close(AlertEvent{AlertAction::Clicked, static_cast<int>(index) + 1});
        return true;
    });
}

void Alert::close(const AlertEvent& event) {
    // The report may show another alert or drop the last reference to this one.
    auto self = std::static_pointer_cast<Alert>(shared_from_this());
    auto done = spec_.onComplete;
    if (closeOverlay() && done) done(event);
}

}  // namespace engine
