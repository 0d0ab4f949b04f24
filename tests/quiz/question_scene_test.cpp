/*
 * Runs the game headless and checks the question scene against three sources: the session's
 * counters, the objects drawn and the taglines database on disk. SetUp launches the game, each
 * test then calls startGame, and nextQuestion moves on. A move takes effect only once frames run,
 * so the tests call drive->frames or advanceMs before looking at the new scene. The database
 * helpers open their own connection, so they read what the game has really written to the file.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/ui/image_button.h"
#include "engine/ui/paragraph.h"
#include "quiz/answer_layout.h"
#include "tests/quiz/round_fixture.h"
#include "tests/quiz/tagline_fixture.h"

using quiz_tests::RoundFixture;

namespace {

class QuestionScene : public RoundFixture {
protected:
    void SetUp() override { launch(); }

    std::filesystem::path taglinePath() { return documents.path() / "taglines.sqlite"; }
    std::optional<engine::Database> openTaglines() {
        return engine::Database::open(taglinePath(), console, engine::DatabaseOptions::documents());
    }
    std::string playedMark(std::int64_t tagId) {
        auto db = openTaglines();
        auto q = db->prepare("SELECT Played FROM taglines WHERE Tag_ID = ?1");
        q.bind(1, tagId);
        return q.step() ? q.getText(0) : "<none>";
    }
    /// Movie_ID, Category and Title of a tagline row.
    std::tuple<std::int64_t, std::int64_t, std::string> rowOf(std::int64_t tagId) {
        auto db = openTaglines();
        auto q = db->prepare("SELECT Movie_ID, Category, Title FROM taglines WHERE Tag_ID = ?1");
        q.bind(1, tagId);
        if (!q.step()) return {-1, -1, ""};
        return {q.getInt(0), q.getInt(1), q.getText(2)};
    }
    /// The line texts of a paragraph-laid title or tagline, top first.
    std::vector<engine::Text*> linesOf(const std::string& word) {
        std::vector<engine::Text*> lines;
        // Wrapping splits one title or tagline over several Text objects, so callers pass a short
        // prefix that fits on one line; a full title may match nothing.
        for (auto* t : drive->allTexts())
            if (t->text().find(word) != std::string::npos) lines.push_back(t);
        return lines;
    }
    /// The paragraph that holds a title or a tagline, in the question's group.
    engine::Paragraph* paragraph(const std::string& text) {
        for (const auto& child : question()->group().children())
            if (auto* p = dynamic_cast<engine::Paragraph*>(child.get()); p && p->text() == text) return p;
        return nullptr;
    }
    float yOf(const engine::DisplayObject& o) { return testing_support::HeadlessDriver::contentPosition(o).y; }
};

TEST_F(QuestionScene, TheFirstQuestionStartsTheGameCountsAndShowsTheHud) {
    startGame(1, 10);
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(sceneName(), "playArcade");
    const auto& s = app().session;
    EXPECT_EQ(s.gameProgress, 1);
    EXPECT_EQ(s.totalScore, 0);
    EXPECT_EQ(s.correctAnswers, 0);
    EXPECT_EQ(s.numberCorrectAnswers, 0);
    EXPECT_TRUE(eng->game.isActive);
    EXPECT_EQ(s.soundValue(), 1);
    ASSERT_NE(drive->text("Time: 20"), nullptr);
    ASSERT_NE(drive->text("Score:"), nullptr);
    EXPECT_NE(drive->text("200"), nullptr);
    EXPECT_NE(drive->text("Question 1 of 10"), nullptr);
    const auto buttons = drive->images("buttonOriginal2.png");
    ASSERT_EQ(buttons.size(), 4u);
    // The list runs from slot 4 to slot 1: slot 1 is buttons[3] and slot 4 is buttons[0].
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(yOf(*buttons[4 - slot]), pellorim::slotY(slot));
    const auto& q = question()->state().question;
    // The tagline is marked played as soon as its question is shown, before any answer.
    EXPECT_EQ(playedMark(q.tagId), "1");
    EXPECT_TRUE(console.saw("Tagline ID: " + std::to_string(q.tagId)));
}

TEST_F(QuestionScene, TheNextQuestionKeepsTheScoreOnTheHudAsItStoodAtTheBuild) {
    startGame(1, 25);
    // The score must be set before nextQuestion, since the next screen takes its figure while it
    // is built; the HUD groups the digits and the pause panel does not.
    app().session.totalScore = 1234567;
    question()->nextQuestion(false);
    drive->frames(1);
    EXPECT_NE(drive->text("1,234,567"), nullptr);
    EXPECT_NE(drive->text("2"), nullptr);
    EXPECT_NE(drive->text("Score: 1234567"), nullptr);  // the pause panel's plain figure
}

TEST_F(QuestionScene, CasualShowsNoGameScore) {
    startGame(3, 10);
    app().session.totalScore = 900;
    question()->nextQuestion(false);
    drive->frames(1);
    EXPECT_EQ(drive->text("900"), nullptr);
    EXPECT_EQ(drive->text("Score:"), nullptr);
    EXPECT_NE(drive->text("Time: 20"), nullptr);
}

TEST_F(QuestionScene, OddQuestionsArePlayArcadeAndEvenOnesPlayArcade1) {
    startGame(3, 100);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(sceneName(), n % 2 ? "playArcade" : "playArcade1") << n;
        EXPECT_EQ(app().session.gameProgress, n);
        question()->nextQuestion(n % 2 == 0);
        drive->frames(1);
        // The change to an even question has no transition; the next odd one slides in.
        EXPECT_EQ(eng->scenes.inTransition(), n % 2 == 0) << n;
        drive->advanceMs(1000);
    }
}

TEST_F(QuestionScene, ASecondCallOfNextQuestionChangesNothing) {
    startGame(1, 10);
    question()->nextQuestion(true);
    // The first call has already ended the question, though its scene is still showing because no
    // frame has run. A second advance would leave gameProgress at 3.
    question()->nextQuestion(true);
    drive->frames(1);
    EXPECT_EQ(sceneName(), "playArcade1");
    EXPECT_EQ(app().session.gameProgress, 2);
    EXPECT_TRUE(console.saw("has already ended"));
}

TEST_F(QuestionScene, FourAnswersAreFourMoviesOfTheQuestionsGenre) {
    // Mode 2 has no last question, so twelve rounds can follow one another as long as each is
    // ended as right; a miss would end the game.
    startGame(2, 0);
    for (int n = 0; n < 12; ++n) {
        const auto& q = question()->state().question;
        std::set<std::int64_t> movies;
        for (auto tag : {q.tagId, q.decoyTagIds[0], q.decoyTagIds[1], q.decoyTagIds[2]}) {
            const auto [movie, category, title] = rowOf(tag);
            movies.insert(movie);
            EXPECT_EQ(category, q.category) << title;
            EXPECT_FALSE(linesOf(title.substr(0, 8)).empty()) << title;
        }
        EXPECT_EQ(movies.size(), 4u);
        question()->nextQuestion(false);
        drive->advanceMs(1000);
    }
}

class RightSlotLayout : public QuestionScene, public ::testing::WithParamInterface<int> {};

TEST_P(RightSlotLayout, TheRightTitleTakesItsSlotAndTheDecoysTheOthersInDrawOrder) {
    const int rightSlot = GetParam();
    startGame(1, 10, 1, rightSlot);
    const auto& state = question()->state();
    ASSERT_EQ(state.rightSlot, rightSlot);
    // Indexed by answer, not by slot: 0 is the right title and 1 to 3 are the decoys, the same
    // order as titles below.
    const auto slots = pellorim::slotsByAnswer(rightSlot);
    const std::array<std::string, 4> titles{state.question.title, state.question.decoyTitles[0],
                                            state.question.decoyTitles[1], state.question.decoyTitles[2]};
    for (int answer = 0; answer < 4; ++answer) {
        auto* block = paragraph(titles[answer]);
        ASSERT_NE(block, nullptr) << titles[answer];
        // The paragraph's y plus the centre of its local bounds gives its middle on screen, which
        // makes the check hold for one line or several.
        EXPECT_NEAR(block->y + block->bounds().centerY(), pellorim::slotY(slots[answer]), 1e-3) << titles[answer];
        EXPECT_NEAR(block->x + block->bounds().left, pellorim::kTitleLeft, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Slots, RightSlotLayout, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "RightSlot" + std::to_string(info.param); });

TEST_F(QuestionScene, ALongTitleWrapsIntoTwoLinesCentredOnItsSlot) {
    auto rows = quiz_tests::genre(1, 3, 1, 2, 2);
    // With the generated rows already played, the row added below is the one the game draws for
    // the first question.
    for (auto& r : rows) r.played = "1";
    rows.push_back({1, 1, "Honey I Shrunk the Kids Once Again", 1});  // 34 characters
    quiz_tests::writeTaglines(taglinePath().string() + ".new", rows);
    // SetUp has launched the game by now, so the database is replaced in one step before startGame
    // picks a question.
    std::filesystem::rename(taglinePath().string() + ".new", taglinePath());
    startGame(1, 10, 1, 2);
    const auto first = drive->text("Honey I Shrunk the Kids Once");
    const auto second = drive->text("Again");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The lines lie 15.6 apart, so one sits 7.8 above the slot's centre and the other 7.8 below.
    EXPECT_FLOAT_EQ((yOf(*first) + yOf(*second)) / 2, pellorim::slotY(2));
    EXPECT_NEAR(yOf(*second) - yOf(*first), 13 * 1.2, 1e-4);
}

TEST_F(QuestionScene, TheTaglineFadesInOverOneSecond) {
    startGame(1, 10);
    const auto lines = linesOf(question()->state().question.tagline.substr(0, 5));
    ASSERT_FALSE(lines.empty());
    // The fade changes the alpha of the paragraph, not of its lines, so it is read from the
    // parent.
    const engine::DisplayObject* paragraph = lines.front()->parent();
    EXPECT_FLOAT_EQ(paragraph->alpha, 0);
    drive->advanceMs(500);
    EXPECT_GT(paragraph->alpha, 0.2f);
    EXPECT_LT(paragraph->alpha, 0.8f);
    // Together 1020 ms, just past the second, so the last step of the fade has surely run.
    drive->advanceMs(520);
    EXPECT_FLOAT_EQ(paragraph->alpha, 1);
}

TEST_F(QuestionScene, AQuitQuestionKeepsItsTaglinePlayed) {
    startGame(1, 10);
    const auto tagId = question()->state().question.tagId;
    drive->tap(30, 23);  // pause
    drive->advanceMs(800);
    drive->tap(160, 230);  // QUIT GAME
    auto* quit = drive->text("Quit Game");
    ASSERT_NE(quit, nullptr);
    drive->tapObject(*quit);
    drive->frames(40);
    ASSERT_EQ(sceneName(), "menu");
    EXPECT_EQ(playedMark(tagId), "1");
}

TEST_F(QuestionScene, BackIsSwallowedFromItsUpOnAndDoesNothingElse) {
    startGame(1, 10);
    // At 4 seconds the lead-in of 3 seconds is over and the clock is moving, so a second later its
    // text must differ.
    drive->advanceMs(4000);
    const std::string clock = question()->clockDisplay().clockText()->text();
    EXPECT_FALSE(drive->key(engine::Key::Back, engine::KeyPhase::Down));
    // This Up is what changes the answers: before it a Back Down returns false, after it even
    // Other and Menu return true.
    EXPECT_TRUE(drive->key(engine::Key::Back, engine::KeyPhase::Up));
    EXPECT_TRUE(drive->key(engine::Key::Other, engine::KeyPhase::Down));
    EXPECT_TRUE(drive->pressKey(engine::Key::Menu));
    EXPECT_EQ(sceneName(), "playArcade");
    EXPECT_TRUE(eng->game.isActive);
    EXPECT_FALSE(eng->game.isPaused(1));
    drive->advanceMs(1000);
    EXPECT_NE(question()->clockDisplay().clockText()->text(), clock);  // the clock runs on

    question()->nextQuestion(false);
    drive->frames(1);
    EXPECT_FALSE(drive->key(engine::Key::Back, engine::KeyPhase::Down));  // a fresh listener
}

TEST_F(QuestionScene, ASecondGameHasOneRoundSystemListener) {
    const size_t before = eng->systemEvents.count();
    startGame(1, 10);
    const size_t inGame = eng->systemEvents.count();
    // The first game adds one listener that later questions and a return to the menu leave in
    // place; a higher count in the second game would mean events are handled twice.
    EXPECT_EQ(inGame, before + 1);
    question()->nextQuestion(false);
    drive->frames(1);
    EXPECT_EQ(eng->systemEvents.count(), inGame);
    eng->scenes.gotoScene("menu");
    drive->frames(30);
    EXPECT_EQ(eng->systemEvents.count(), inGame);  // it stays after the game
    startGame(2, 0);
    EXPECT_EQ(eng->systemEvents.count(), inGame);
}

TEST_F(QuestionScene, ApplicationExitClosesTheTaglinesOfTheQuestionShowing) {
    startGame(1, 10);
    question()->nextQuestion(false);
    drive->frames(1);
    // Dropping the earlier lines makes the count cover the exit alone, even though two questions
    // have been built.
    console.clearCaptured();
    drive->systemEvent(engine::SystemEventType::ApplicationExit);
    EXPECT_EQ(std::count(console.captured().begin(), console.captured().end(), "Closed"), 1);
}

}  // namespace
