// The order of a question's screen after its build, and the character sets of its texts.
#include <gtest/gtest.h>

#include "engine/text/effect_text.h"
#include "engine/ui/image_button.h"
#include "engine/ui/paragraph.h"
#include "tests/quiz/round_fixture.h"
#include "tests/quiz/tagline_fixture.h"

namespace {

// One word per object of the question's group, back to front.
std::vector<std::string> describe(const engine::Group& group) {
    std::vector<std::string> out;
    for (const auto& child : group.children()) {
        // The order of the tests matters: the named classes come first, so that Kind::Group
        // catches only the groups left over, reported as effect text. Whatever matches nothing is
        // reported as blocker.
        if (auto* b = dynamic_cast<engine::ImageButton*>(child.get())) out.push_back("button " + b->id());
        else if (dynamic_cast<engine::Paragraph*>(child.get())) out.push_back("paragraph");
        else if (auto* i = dynamic_cast<engine::ImageRect*>(child.get())) out.push_back(i->file());
        else if (auto* t = dynamic_cast<engine::Text*>(child.get())) out.push_back("text " + t->text());
        else if (child->kind() == engine::DisplayObject::Kind::Group) out.push_back("effect text");
        else out.push_back("blocker");
    }
    return out;
}

class QuestionStacking : public quiz_tests::RoundFixture {};

// The list is compared whole, so an object added, dropped or moved fails the test. The four titles
// and the tagline are the five paragraphs, and they come after the answer buttons, which places
// them in front.
TEST_F(QuestionStacking, LiesInTheRoundsOrderFromTheBack) {
    launch();
    startGame(1, 10);
    const std::vector<std::string> expected{
        "background_menu_new.png", "backDrop.png", "button bt07", "button bt06", "button bt05", "button bt04",
        "blocker", "effect text", "effect text", "effect text", "taglineBackground.png", "scoreTopBack.png",
        "timeScoreBack.png", "text 0", "text 1", "backDropGrayBorder.png", "text Score:", "text 200",
        "text Time: 20", "paragraph", "paragraph", "paragraph", "paragraph", "paragraph", "text Score: 0",
        "text Question 1 of 10", "blankButton.png", "text QUIT GAME", "blankButton.png", "text RESUME",
        "button bt01"};
    EXPECT_EQ(describe(question()->group()), expected);
}

TEST_F(QuestionStacking, ATapOnATitleReachesTheButtonUnderIt) {
    launch();
    startGame(1, 10);
    // Child 2 is bt07 in the order above, the button of slot 4, at which the touch below is aimed.
    auto* button = dynamic_cast<engine::ImageButton*>(question()->group().children()[2].get());
    ASSERT_NE(button, nullptr);
    drive->touch(engine::TouchPhase::Began, 40, 375);  // on the first letters of slot 4's title
    // Checked between Began and Ended, while the finger is down; the title lies in front and must
    // let the touch through.
    EXPECT_TRUE(button->isPressed());
    drive->touch(engine::TouchPhase::Ended, 40, 375);
}

struct RevealCase {
    std::string name, title;
    size_t drawn;  ///< characters drawn: blanks and characters the set lacks are not
};
void PrintTo(const RevealCase& c, std::ostream* os) { *os << c.name; }

class RevealCharset : public quiz_tests::RoundFixture, public ::testing::WithParamInterface<RevealCase> {};

// The title is set directly on the reveal text, so no database row is needed. The "Burbs" loses
// its blank and both quotes, leaving 3 + 5 = 8; Amélie loses its accented letter and keeps 5; the
// 29 of Punctuation are 34 characters less five blanks.
TEST_P(RevealCharset, LeavesOutWhatItCannotDraw) {
    launch();
    startGame(1, 10);
    auto& reveal = *question()->effectTexts().reveal;
    reveal.setText(GetParam().title);
    EXPECT_EQ(reveal.characters().size(), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Titles, RevealCharset,
                         ::testing::Values(RevealCase{"Plain", "Jaws", 4},
                                           RevealCase{"Punctuation", "Dr. Strangelove: Or How I Learned!", 29},
                                           RevealCase{"DoubleQuote", "The \"Burbs\"", 8},
                                           RevealCase{"Accent", "Am\xc3\xa9lie", 5}),
                         [](const auto& info) { return info.param.name; });

TEST_F(QuestionStacking, TheAnswerButtonShowsATitleWhole) {
    launch();
    // Titles on the buttons are device-font text: a quote or an accent shows as stored.
    const std::string title = "Am\xc3\xa9lie \"Encore\"";
    auto rows = quiz_tests::genre(7, 3, 1, 2, 2);
    for (auto& r : rows) r.played = "1";
    rows.push_back({1, 1, title, 7});
    const auto path = documents.path() / "taglines.sqlite";
    // The file is removed first so that the new one holds only these rows.
    std::filesystem::remove(path);
    quiz_tests::writeTaglines(path, rows);
    startGame(1, 10);
    EXPECT_EQ(question()->state().question.title, title);
    // Found as one Text, so the 15 characters stay on one line with quotes and accent, unlike in
    // the reveal text above.
    EXPECT_NE(drive->text(title), nullptr);
}

}  // namespace
