#pragma once
// A whole game driven into the screens that choose a game: scene changes run to their end,
// the analytics events, the stacking of the shown scene, and whether the round was asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_fixture.h"

namespace quiz_testing {

struct QuizScreens : testing_support::GameFixture {
    /// Launches a run with `howToPlay` in "howToPlay.txt" ("<missing>" for none) and
    /// `sound` in "sound.txt".
    void launchWith(const std::string& howToPlay = "1", const std::string& sound = "1");
    /// Asks for a scene change and runs frames until it and its transition are over.
    void go(const std::string& scene);
    /// Runs frames until no change is waiting and no transition runs.
    void settle();
    const std::string& scene() const { return eng->scenes.currentName(); }
    const std::vector<std::string>& events() const { return fakes.analytics->events; }
    /// How often an analytics event was logged.
    int count(const std::string& event) const;

    /// Taps the image of `file` that shows.
    void tapImage(const std::string& file);
    /// Presses and releases an image button by its image, a frame apart.
    void pressButton(const std::string& file);
    /// Waits until no sound plays any more.
    void silence();

    /// The shown scene's objects back to front: an image by its file, a text by its
    /// content with "text:" before it, a filled rectangle as "rect".
    std::vector<std::string> stack() const;
    /// Where `name` stands in `stack()`; -1 when it is not there.
    int depth(const std::string& name) const;

    /// Whether the round's first question followed (or, before the round scene exists,
    /// whether it was asked for).
    bool roundStarted();
};

}  // namespace quiz_testing
