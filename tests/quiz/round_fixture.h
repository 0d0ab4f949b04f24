#pragma once
// A game entered straight at its first question, as a picker leaves it: the session's mode,
// length, kind and clock set, the game's counts unset.
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "quiz/question_scene.h"
#include "quiz/right_slot.h"
#include "tests/support/game_fixture.h"

namespace quiz_tests {

struct RoundFixture : testing_support::GameFixture {
    /// Sets up a game and builds its first question; `rightSlot` 0 takes whatever comes.
    void startGame(std::int64_t mode, std::int64_t total, std::int64_t timer = 1, int rightSlot = 0) {
        auto& s = app().session;
        s.gameTypeValue = mode;
        s.gameQuestionsTotal = total;
        s.gameQuestionsType = 1;
        s.gameTimer = timer;
        enter("playArcade", rightSlot);
    }

    /// Asks for the scene and runs the frame that builds it.
    void enter(const std::string& scene, int rightSlot = 0) {
        if (rightSlot) waitForSlot(rightSlot);
        eng->scenes.gotoScene(scene);
        drive->frames(1);
        builtAtMs = eng->now();
    }

    /// Lets the engine clock run to the start of a second whose question puts the right
    /// title in `slot`.
    void waitForSlot(int slot) {
        auto second = static_cast<std::int64_t>(std::ceil(eng->now() / 1000 + 1e-9));
        while (pellorim::drawRightSlot(second) != slot) ++second;
        // The build runs in the next frame: stop a frame short of a moment well inside it.
        while (eng->now() + eng->frameMs() < static_cast<double>(second) * 1000 + 100) drive->frames(1);
    }

    /// Runs frames until `seconds` after the question's build.
    void runTo(double seconds) {
        while (eng->now() < builtAtMs + seconds * 1000 - 1e-6) drive->frames(1);
    }

    pellorim::QuestionScene* question() { return dynamic_cast<pellorim::QuestionScene*>(eng->scenes.current()); }
    const std::string& sceneName() { return eng->scenes.currentName(); }

    /// The text of the clock, or "" when there is none.
    std::string shown(const std::string& prefix) {
        for (auto* t : drive->allTexts())
            if (t->text().rfind(prefix, 0) == 0) return t->text();
        return "";
    }

    double builtAtMs = 0;
};

}  // namespace quiz_tests
