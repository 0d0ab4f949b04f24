#pragma once
// What of the quiz round outlives its question scenes: the round's system listener, which
// the first question of each game registers anew (so one exists at a time, serving every
// question of its game and staying after it), the suspension panel it opens, and the way
// to the question that is showing.
#include <memory>

#include "quiz/question_handle.h"
#include "quiz/suspension_panel.h"
#include "shell/app.h"

namespace pellorim {

class RoundHost {
public:
    explicit RoundHost(App& app) : app_(app), suspension_(app) {}
    RoundHost(const RoundHost&) = delete;
    RoundHost& operator=(const RoundHost&) = delete;

    /// The first question of a game: replaces the listener of an earlier game.
    void registerSystemListener();
    /// Every question at the end of its build: from now on the listener acts on this one.
    void showing(std::weak_ptr<QuestionHandle> question);

    /// `onSystemEvent`.
    void onSystemEvent(const engine::SystemEvent& event);

private:
    App& app_;
    std::unique_ptr<engine::SceneKit> listenerKit_;
    std::weak_ptr<QuestionHandle> showing_;
    SuspensionPanel suspension_;
};

}  // namespace pellorim
