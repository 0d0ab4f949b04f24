// A question whose draw cannot give one: the player reads why and goes back to the menu;
// nothing of a half-built question shows and the player's file stays as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ui/paragraph.h"
#include "quiz/no_question_view.h"
#include "tests/quiz/round_fixture.h"
#include "tests/quiz/tagline_fixture.h"

namespace {

// Binary mode keeps the bytes free of line-end translation, so equal strings mean equal files. A
// file that cannot be opened gives an empty string.
std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

struct FailureCase {
    std::string name;
    // Damages the player's copy of the database; it receives the path of the file itself, not the
    // folder.
    std::function<void(const std::filesystem::path& taglines)> spoil;
    pellorim::DrawFailure failure;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class NoQuestion : public quiz_tests::RoundFixture, public ::testing::WithParamInterface<FailureCase> {
protected:
    // The copy is spoiled after the launch and before a game starts, so the failure meets the
    // question's draw and not the start of the app.
    void SetUp() override {
        launch();
        GetParam().spoil(documents.path() / "taglines.sqlite");
    }
    /// What the player sees: the message, MENU, and nothing of a question.
    void expectNoQuestion() {
        EXPECT_EQ(sceneName(), "playArcade");
        EXPECT_TRUE(drive->images("buttonOriginal2.png").empty());
        EXPECT_EQ(drive->text("Time: 20"), nullptr);
        EXPECT_EQ(drive->text("200"), nullptr);
        EXPECT_NE(drive->text("MENU"), nullptr);
        // An inactive game with nothing pending means that no clock or delayed step of a question
        // was left running behind the message.
        EXPECT_FALSE(eng->game.isActive);
        EXPECT_EQ(eng->game.pending(), 0u);
        const std::string message = pellorim::noQuestionMessage(GetParam().failure);
        bool shown = false;
        // The message may be broken into several text objects, so a text counts as found when the
        // message begins with it, as its first line does.
        for (auto* t : drive->allTexts()) shown = shown || message.rfind(t->text(), 0) == 0;
        EXPECT_TRUE(shown) << message;
        // The message lies in front of the backdrop, where it can be read.
        const auto& children = question()->group().children();
        // The starting values make a missing object fail the comparison below: with no backdrop
        // its index is the child count, and with no paragraph the index is 0, so neither can pass
        // as "in front".
        size_t backdrop = children.size(), paragraph = 0;
        for (size_t i = 0; i < children.size(); ++i) {
            if (auto* image = dynamic_cast<engine::ImageRect*>(children[i].get()); image && image->file() == "backDrop.png")
                backdrop = i;
            if (dynamic_cast<engine::Paragraph*>(children[i].get())) paragraph = i;
        }
        EXPECT_LT(backdrop, paragraph);
    }
};

TEST_P(NoQuestion, ShowsWhyAndMenuLeavesWithTheGameEnded) {
    const auto before = bytesOf(documents.path() / "taglines.sqlite");
    startGame(1, 10);
    expectNoQuestion();
    // Longer than a question lasts, so a countdown or time-out sound that was still scheduled
    // would have been heard by now.
    drive->advanceMs(30000);
    EXPECT_FALSE(anySoundPlaying());
    drive->tapObject(*drive->image("blankButton.png"));
    drive->frames(40);
    EXPECT_EQ(sceneName(), "menu");
    // Progress must be unset, not zero, for the game to count as ended.
    EXPECT_FALSE(app().session.gameProgress);
    EXPECT_EQ(app().session.gameTypeValue, 1);
    // A journal the copy may have been given aside, the file holds what it held.
    if (GetParam().failure == pellorim::DrawFailure::Unreadable) {
        EXPECT_EQ(bytesOf(documents.path() / "taglines.sqlite"), before);
    }
}

// Run with mode 2 and no set length, so the way out by key is tried in another mode than the way
// out by MENU.
TEST_P(NoQuestion, TheBackKeyLeavesToo) {
    startGame(2, 0);
    expectNoQuestion();
    drive->pressKey(engine::Key::Back);
    drive->frames(40);
    EXPECT_EQ(sceneName(), "menu");
}

// The old file is removed first, so the new table does not meet the rows of the launched copy.
void replaceTaglines(const std::filesystem::path& path, const std::vector<quiz_tests::TaglineRow>& rows) {
    std::filesystem::remove(path);
    quiz_tests::writeTaglines(path, rows);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, NoQuestion,
    ::testing::Values(
        FailureCase{"EmptyTable", [](const auto& p) { replaceTaglines(p, {}); }, pellorim::DrawFailure::NoTaglines},
        FailureCase{"ThreeMovies", [](const auto& p) { replaceTaglines(p, quiz_tests::genre(4, 3, 2, 1, 1)); },
                    pellorim::DrawFailure::TooFewMovies},
        FailureCase{"NotADatabase",
                    [](const auto& p) { std::ofstream(p, std::ios::binary | std::ios::trunc) << "not a database"; },
                    pellorim::DrawFailure::Unreadable},
        FailureCase{"Missing", [](const auto& p) { std::filesystem::remove(p); }, pellorim::DrawFailure::Unreadable}),
    [](const auto& info) { return info.param.name; });

class LockedCopy : public quiz_tests::RoundFixture {};

// A failure that passes: the file is intact but another connection holds it, so the first game
// gets no question and the second gets its four answers.
TEST_F(LockedCopy, GivesNoQuestionAndTheNextTryWorks) {
    launch();
    auto other = engine::Database::open(documents.path() / "taglines.sqlite", console,
                                        engine::DatabaseOptions::documents());
    ASSERT_TRUE(other);
    // An exclusive transaction keeps other connections from writing, and in rollback journal mode
    // from reading too, until it ends.
    ASSERT_TRUE(other->exec("BEGIN EXCLUSIVE"));
    startGame(1, 10);
    EXPECT_TRUE(drive->images("buttonOriginal2.png").empty());
    EXPECT_TRUE(console.saw("No question: the tagline database cannot be used"));
    // The lock must go before the second start, or that draw would fail in the same way.
    other->exec("ROLLBACK");
    drive->tapObject(*drive->image("blankButton.png"));
    drive->frames(40);
    startGame(1, 10);
    EXPECT_EQ(drive->images("buttonOriginal2.png").size(), 4u);
}

}  // namespace
