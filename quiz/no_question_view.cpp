/*
 * Words a draw failure for the player and builds the message, the button and the button's label in
 * the given group. The caller gets handles to the message and the button, while the label is left
 * to the group.
 */
#include "quiz/no_question_view.h"

#include "shell/click_button.h"

namespace pellorim {

// The switch has no default, so a compiler that warns about unhandled enum values can point to a
// failure added without a message. The empty text after it covers values outside the enum's names.
const char* noQuestionMessage(DrawFailure failure) {
    switch (failure) {
        case DrawFailure::Unreadable: return "The taglines could not be read, so there is no question to play.";
        case DrawFailure::NoTaglines:
        case DrawFailure::TooFewMovies: return "There are not enough taglines to make a question.";
    }
    return "";
}

NoQuestionView NoQuestionView::make(App& app, engine::SceneKit& kit, engine::Group& group, ClickSound& click,
                                    const engine::ParagraphStyle& style, DrawFailure failure,
                                    std::function<void()> toMenu) {
    NoQuestionView view;
    view.message = engine::Paragraph::make(kit.stage(), group, noQuestionMessage(failure), 36, style);
    // Centring comes after the paragraph is made, because its height depends on how many lines the
    // message wraps to.
    view.message->placeCenteredOn(162, 94);
    view.menuButton = newClickButton(app, kit, group, click,
                                     {.defaultFile = "blankButton.png", .overFile = "blankButtonFlipped.png",
                                      .width = 200, .height = 50, .x = 160, .y = 300, .id = "bt02"},
                                     std::move(toMenu));
    app.newRetinaText(group, "MENU", 160, 300, "Impact", 30, engine::TextAlign::Center, engine::Color::black());
    return view;
}

}  // namespace pellorim
