/*
 * Drives a launched game by frames and reads back what its screen shows. launchWith comes first,
 * because the other calls work on the running game; go() asks for a scene and lets settle() run it
 * to its end, and depth() searches the flat list that stack() builds. The waiting loops stop after
 * 600 frames, so a change that never ends lets a test fail instead of hang.
 */
#include "tests/quiz/quiz_screens.h"

#include <algorithm>
#include <functional>

namespace quiz_testing {

void QuizScreens::launchWith(const std::string& howToPlay, const std::string& sound) {
    if (howToPlay != "<missing>") writeDoc("howToPlay.txt", howToPlay);
    writeDoc("sound.txt", sound);
    launch();
    // The start-up and the menu only create a missing file; put the case back if they did.
    if (howToPlay == "<missing>") std::filesystem::remove(documents.path() / "howToPlay.txt");
}

void QuizScreens::go(const std::string& target) {
    eng->scenes.gotoScene(target);
    settle();
}

void QuizScreens::settle() {
    // A requested change is still waiting before its transition begins, so both are tested; the
    // extra frame below runs even when nothing was waiting.
    for (int i = 0; i < 600 && (eng->scenes.changePending() || eng->scenes.inTransition()); ++i) drive->frames(1);
    drive->frames(1);
}

int QuizScreens::count(const std::string& event) const {
    return static_cast<int>(std::count(events().begin(), events().end(), event));
}

void QuizScreens::tapImage(const std::string& file) {
    auto* image = drive->image(file, true);
    // In a helper ASSERT leaves only the helper: the calling test records the failure and goes on.
    ASSERT_NE(image, nullptr) << file;
    drive->tapObject(*image);
}

void QuizScreens::pressButton(const std::string& file) {
    auto* image = drive->image(file, true);
    ASSERT_NE(image, nullptr) << file;
    const auto p = testing_support::HeadlessDriver::contentPosition(*image);
    drive->touch(engine::TouchPhase::Began, p.x, p.y);
    drive->touch(engine::TouchPhase::Ended, p.x, p.y);
}

void QuizScreens::silence() {
    for (int i = 0; i < 600 && anySoundPlaying(); ++i) drive->frames(1);
}

std::vector<std::string> QuizScreens::stack() const {
    std::vector<std::string> out;
    const auto* group = eng->scenes.current() ? eng->scenes.view().get() : nullptr;
    if (!group) return out;
    std::function<void(const engine::Group&)> walk = [&](const engine::Group& g) {
        for (const auto& child : g.children()) {
            switch (child->kind()) {
                // A group adds no entry of its own, so the positions count only images, texts and
                // other leaves.
                case engine::DisplayObject::Kind::Group: walk(static_cast<const engine::Group&>(*child)); break;
                case engine::DisplayObject::Kind::Image:
                    out.push_back(static_cast<const engine::ImageRect&>(*child).file());
                    break;
                case engine::DisplayObject::Kind::Text:
                    out.push_back("text:" + static_cast<const engine::Text&>(*child).text());
                    break;
                default: out.push_back("rect"); break;
            }
        }
    };
    walk(*group);
    return out;
}

int QuizScreens::depth(const std::string& name) const {
    const auto s = stack();
    const auto it = std::find(s.begin(), s.end(), name);
    // A greater depth is nearer the front; of equal names the rearmost counts.
    return it == s.end() ? -1 : static_cast<int>(it - s.begin());
}

bool QuizScreens::roundStarted() {
    if (!eng->scenes.isRegistered("playArcade")) return console.saw("Scene not found: playArcade");
    return scene() == "playArcade" && app().session.gameProgress == 1;
}

}  // namespace quiz_testing
