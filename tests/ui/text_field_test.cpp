#include "engine/ui/text_field.h"

#include <gtest/gtest.h>

#include "tests/ui/ui_fixture.h"

namespace {

using engine::TextField;
using engine::TextFieldEvent;
using testing_support::HeadlessDriver;

struct Seen {
    std::string phase, text;
    bool operator==(const Seen&) const = default;
};

std::string phaseName(engine::TextFieldPhase p) {
    switch (p) {
        case engine::TextFieldPhase::Began: return "began";
        case engine::TextFieldPhase::Editing: return "editing";
        case engine::TextFieldPhase::Submitted: return "submitted";
        case engine::TextFieldPhase::Ended: return "ended";
    }
    return "";
}

std::ostream& operator<<(std::ostream& os, const Seen& s) { return os << s.phase << ":" << s.text; }

class TextFieldTest : public ui_testing::UiTest {
protected:
    std::vector<Seen> seen;
    std::shared_ptr<engine::Group> screen = e.stage.newGroup(e.stage.root());

    std::shared_ptr<TextField> makeField(std::string text = "", std::optional<size_t> max = std::nullopt) {
        return TextField::make(*kit, *screen,
                               {.left = 100, .top = 210, .width = 150, .height = 40, .font = "Impact", .size = 28,
                                .textColor = engine::Color::white(), .background = engine::Color::hex("221d20"),
                                .text = std::move(text), .maxLength = max,
                                .onEvent = [this](const TextFieldEvent& ev) { seen.push_back({phaseName(ev.phase), ev.text}); }});
    }
    void type(const std::string& text) {
        e.queueTextInput(text);
        driver.frames(1);
    }
    void editKey(const std::string& key) {
        e.queueTextInput("", key);
        driver.frames(1);
    }
    void tapField() { driver.tap(175, 230); }
};

TEST_F(TextFieldTest, ATapBeginsTypingEditsReturnSubmits) {
    auto field = makeField("Ann");
    EXPECT_EQ(field->parent(), screen.get());
    EXPECT_EQ(field->shownText().text(), "Ann");
    EXPECT_FALSE(e.keyboardShown());

    tapField();
    EXPECT_TRUE(field->isEditing());
    EXPECT_TRUE(e.keyboardShown());
    type("e");
    type(" Marie");
    editKey("return");

    EXPECT_EQ(seen, (std::vector<Seen>{{"began", "Ann"}, {"editing", "Anne"}, {"editing", "Anne Marie"},
                                       {"submitted", "Anne Marie"}}));
    EXPECT_FALSE(field->isEditing());
    EXPECT_FALSE(e.keyboardShown());
    EXPECT_EQ(field->text(), "Anne Marie");

    // No further input once submitted, and no "ended" after the "submitted".
    type("x");
    field->dismissKeyboard();
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(field->text(), "Anne Marie");
}

TEST_F(TextFieldTest, BackspaceTakesAWholeMultiByteCharacter) {
    auto field = makeField("Zo\xC3\xAB");
    field->beginEditing();
    editKey("backspace");
    EXPECT_EQ(field->text(), "Zo");
    editKey("backspace");
    editKey("backspace");
    editKey("backspace");  // on empty text: nothing, no event
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(seen, (std::vector<Seen>{{"began", "Zo\xC3\xAB"}, {"editing", "Zo"}, {"editing", "Z"}, {"editing", ""}}));
}

TEST_F(TextFieldTest, DismissingTheKeyboardEndsOnce) {
    auto field = makeField();
    tapField();
    type("Bo");
    field->dismissKeyboard();
    field->dismissKeyboard();
    EXPECT_EQ(seen.back(), (Seen{"ended", "Bo"}));
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_FALSE(e.keyboardShown());
    type("b");
    EXPECT_EQ(field->text(), "Bo") << "the field keeps what was typed and takes no more";

    tapField();  // and it can be edited again
    EXPECT_EQ(seen.back(), (Seen{"began", "Bo"}));
    EXPECT_TRUE(e.keyboardShown());
}

TEST_F(TextFieldTest, EscapeEndsTheEditingWithoutSubmitting) {
    auto field = makeField("Al");
    tapField();
    type("ex");
    editKey("escape");
    EXPECT_EQ(seen, (std::vector<Seen>{{"began", "Al"}, {"editing", "Alex"}, {"ended", "Alex"}}));
    EXPECT_FALSE(e.keyboardShown());
    editKey("escape");  // not editing: heard by nobody
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(TextFieldTest, TextIsHeardOnlyWhileEditingAndATapWhileEditingChangesNothing) {
    auto field = makeField();
    type("ignored");
    EXPECT_EQ(field->text(), "");
    tapField();
    tapField();
    EXPECT_EQ(seen, (std::vector<Seen>{{"began", ""}}));
}

TEST_F(TextFieldTest, MaximumLengthHoldsForTypedAndSetText) {
    auto field = makeField("abcdefgh", 5);
    EXPECT_EQ(field->text(), "abcde");
    field->setText("ab");
    EXPECT_TRUE(seen.empty()) << "text from code sends no event";
    field->beginEditing();
    type("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(field->text(), "ab\xC3\xA9\xC3\xA9\xC3\xA9");
    type("z");  // full: no change, no event
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(TextFieldTest, ControlCharactersAreNotTyped) {
    auto field = makeField();
    field->beginEditing();
    type("a\nb\tc");
    type("\r");
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(TextFieldTest, TheCaretBlinksWhileEditingOnly) {
    auto field = makeField("Al");
    EXPECT_FALSE(field->caret().isVisible);
    field->beginEditing();
    EXPECT_TRUE(field->caret().isVisible);
    const float start = field->caret().x;
    // Looked at in the middle of each half of the blink, away from its edges.
    driver.advanceMs(TextField::kBlinkMs / 2);
    EXPECT_TRUE(field->caret().isVisible);
    driver.advanceMs(TextField::kBlinkMs);
    EXPECT_FALSE(field->caret().isVisible);
    driver.advanceMs(TextField::kBlinkMs);
    EXPECT_TRUE(field->caret().isVisible);
    type("an");
    EXPECT_GT(field->caret().x, start) << "the caret follows the text";
    field->dismissKeyboard();
    EXPECT_FALSE(field->caret().isVisible);
    driver.advanceMs(3 * TextField::kBlinkMs);
    EXPECT_FALSE(field->caret().isVisible);
}

TEST_F(TextFieldTest, ALongTextShowsItsEndInsideTheField) {
    auto field = makeField();
    field->beginEditing();
    type("The quick brown fox jumps");
    EXPECT_EQ(field->text(), "The quick brown fox jumps");
    const auto& shown = field->shownText();
    EXPECT_LE(shown.x + shown.width(), 150);
    EXPECT_FALSE(shown.text().empty());
    EXPECT_TRUE(field->text().ends_with(shown.text()));
    EXPECT_LT(shown.text().size(), field->text().size());
}

TEST_F(TextFieldTest, AnotherFieldBeginningEndsTheFirst) {
    auto first = makeField("one");
    std::vector<Seen> second;
    auto other = TextField::make(*kit, e.stage.overlay(),
                                 {.left = 100, .top = 300, .text = "two",
                                  .onEvent = [&](const TextFieldEvent& ev) { second.push_back({phaseName(ev.phase), ev.text}); }});
    first->beginEditing();
    driver.tap(150, 320);
    EXPECT_EQ(seen.back(), (Seen{"ended", "one"}));
    EXPECT_EQ(second, (std::vector<Seen>{{"began", "two"}}));
    EXPECT_TRUE(e.keyboardShown());
    type("!");
    EXPECT_EQ(first->text(), "one");
    EXPECT_EQ(other->text(), "two!");
}

TEST_F(TextFieldTest, TheFieldTakesTheTouchesOnIt) {
    int below = 0;
    auto under = e.stage.newRect(e.stage.root(), 0, 0, 320, 480);
    under->onTouch = [&](const engine::TouchEvent&) { ++below; return true; };
    under->toBack();
    makeField();
    tapField();
    EXPECT_EQ(below, 0);
    driver.tap(20, 20);
    EXPECT_EQ(below, 2);
}

TEST_F(TextFieldTest, RemovedWhileEditingItLetsTheKeyboardGo) {
    auto field = makeField();
    field->beginEditing();
    field->removeSelf();
    field.reset();
    EXPECT_FALSE(e.keyboardShown());
    type("x");  // nothing hears it any more
    driver.advanceMs(2 * TextField::kBlinkMs);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(TextFieldTest, AHandlerMayRemoveTheFieldOnSubmit) {
    auto field = makeField();
    field->setOnEvent([&](const TextFieldEvent& ev) {
        seen.push_back({phaseName(ev.phase), ev.text});
        if (ev.phase == engine::TextFieldPhase::Submitted) {
            field->removeSelf();
            field.reset();
        }
    });
    field->beginEditing();
    type("Kim");
    editKey("return");
    EXPECT_EQ(field, nullptr);
    EXPECT_EQ(seen.back(), (Seen{"submitted", "Kim"}));
    EXPECT_FALSE(e.keyboardShown());
}

TEST(TextFieldLifetime, AnEngineMayGoWithAFieldStillEditing) {
    engine::Console console;
    auto e = std::make_unique<engine::Engine>(engine::EngineConfig{}, console);
    auto kit = e->makeKit();
    auto field = TextField::make(*kit, e->stage.root(), {});
    field->beginEditing();
    field.reset();
    kit.reset();
    e.reset();  // the field goes first, while the keyboard flag and the input list still exist
    SUCCEED();
}

}  // namespace
