#pragma once
// The results screen entered as the round enters it: the session holds a finished game,
// then the scene manager changes to `endGame`. A stand-in `playArcade` records RE-PLAY
// while the round is not there to take it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/text_field.h"
#include "records/high_score_store.h"
#include "tests/support/game_fixture.h"

namespace records_tests {

struct FinishedGame {
    std::int64_t mode = 1, length = 10, score = 0, right = 0;
    std::int64_t timer = 1;
};

class StandInScene : public engine::Scene {
public:
    using engine::Scene::Scene;
    std::shared_ptr<engine::Group> create() override { return std::make_shared<engine::Group>(); }
};

struct ResultsFixture : testing_support::GameFixture {
    ResultsFixture() {
        launch();
        if (!app().isSceneRegistered("playArcade"))
            app().registerScene("playArcade",
                                [](engine::SceneKit& kit) { return std::make_unique<StandInScene>(kit); });
    }

    /// Ends a game the way the round does and shows the results; the buttons have bounced in.
    void finish(const FinishedGame& g) {
        auto& s = app().session;
        s.gameTypeValue = g.mode;
        s.gameQuestionsTotal = g.mode == 2 ? 0 : g.length;
        s.gameQuestionsType = 1;
        s.gameTimer = g.timer;
        s.gameProgress = 7;
        s.totalScore = g.score;
        s.correctAnswers = g.right;
        s.numberCorrectAnswers = 2;
        eng->scenes.gotoScene("endGame", "moveFromRight");
        drive->advanceMs(1000);
        ASSERT_EQ(scene(), "endGame");
    }
    const std::string& scene() const { return eng->scenes.currentName(); }

    /// Rows already in the player's file before the game.
    void seed(const pellorim::HighScoreTable& table, const std::vector<std::int64_t>& scores) {
        auto store = pellorim::HighScoreStore::open(app().storage, console);
        for (auto score : scores) ASSERT_TRUE(store.insert({.score = score, .name = "old", .table = table}));
    }
    /// One value of the player's file, read on a connection of its own.
    std::string sql(const std::string& query) {
        auto db = engine::Database::open(documents / "highscores.sqlite", console, engine::DatabaseOptions::resources());
        if (!db) return "<no database>";
        auto row = db->prepare(query);
        return row.step() ? row.getText(0) : "<no row>";
    }

    /// The name field on screen, or null.
    engine::TextField* field() const {
        engine::TextField* found = nullptr;
        walk(eng->stage.root(), [&](engine::DisplayObject& o) {
            if (auto* f = dynamic_cast<engine::TextField*>(&o)) found = f;
        });
        return found;
    }
    /// How many black layers at 0.3 lie over the screen.
    int dimmers() const {
        int n = 0;
        walk(eng->stage.root(), [&](engine::DisplayObject& o) {
            if (o.kind() == engine::DisplayObject::Kind::Rect && std::abs(o.alpha - 0.3f) < 1e-4f) ++n;
        });
        return n;
    }
    void tapField() { drive->tap(175, 230); }
    void type(const std::string& text, const std::string& key = "") {
        eng->queueTextInput(text, key);
        drive->frames(1);
    }
    void press(const std::string& label) {
        auto* text = drive->text(label);
        ASSERT_NE(text, nullptr) << label;
        drive->tapObject(*text);
    }
    bool veilUp() const { return drive->text("LOADING...", true) != nullptr; }
    const std::vector<std::string>& events() const { return fakes.analytics->events; }
    bool logged(const std::string& event) const {
        return std::find(events().begin(), events().end(), event) != events().end();
    }
    std::vector<std::string> folder() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(documents.path())) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    static void walk(const engine::Group& group, const std::function<void(engine::DisplayObject&)>& fn) {
        for (const auto& child : group.children()) {
            fn(*child);
            if (child->kind() == engine::DisplayObject::Kind::Group) walk(static_cast<const engine::Group&>(*child), fn);
        }
    }
};

}  // namespace records_tests
