#pragma once
// A game under way with the round's panels: the pause button, the pieces of the pause panel
// and of the suspension panel found on screen, and the answers given by touch.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/headless_audio.h"
#include "quiz/answer_layout.h"
#include "quiz/countdown_sounds.h"
#include "tests/quiz/round_fixture.h"

namespace quiz_tests {

struct PanelGameFixture : RoundFixture {
    void pause() { drive->tapObject(*drive->image("pauseButton.png")); }
    /// Touches the panel button under a label (the topmost one): the touch begins and ends there.
    void touchButton(const std::string& label) {
        auto* text = drive->text(label);
        ASSERT_NE(text, nullptr) << label;
        const auto p = testing_support::HeadlessDriver::contentPosition(*text);
        drive->touch(engine::TouchPhase::Began, p.x, p.y);
        drive->touch(engine::TouchPhase::Ended, p.x, p.y);
    }
    void resume() { touchButton("RESUME"); }
    void quitGame() {
        touchButton("QUIT GAME");
        drive->tapObject(*drive->text("Quit Game"));
    }
    void answer(int slot) { drive->tap(pellorim::kButtonCenterX, pellorim::slotY(slot)); }
    void touchSoundIcon() {
        auto* icon = soundIcon();
        ASSERT_NE(icon, nullptr);
        drive->tapObject(*icon);
    }
    /// The sound icon of a panel (not the one of a screen below).
    engine::ImageRect* soundIcon() {
        engine::ImageRect* found = nullptr;
        for (const char* file : {"sound_on.png", "sound_off.png"})
            for (auto* icon : drive->images(file))
                if (icon->x == 160) found = icon;
        return found;
    }
    void suspend() { drive->systemEvent(engine::SystemEventType::ApplicationSuspend); }
    size_t suspensionPanels() {
        size_t n = 0;
        for (const auto& child : eng->stage.overlay().children())
            if (auto* g = dynamic_cast<engine::Group*>(child.get()))
                for (const auto& kid : g->children())
                    if (auto* i = dynamic_cast<engine::ImageRect*>(kid.get()); i && i->file() == "backDropGrayBorder.png")
                        ++n;
        return n;
    }
    bool active() { return eng->game.isActive; }
    size_t count(const std::string& event) {
        const auto& e = fakes.analytics->events;
        return static_cast<size_t>(std::count(e.begin(), e.end(), event));
    }
    double soundLengthMs(const char* file) {
        auto& audio = dynamic_cast<engine::HeadlessAudio&>(host->audio());
        return audio.lengthMs(audio.loadSound(file));
    }
    bool playing(int channel) { return host->audio().isPlaying(channel); }
    /// Runs frame by frame until `done` holds; the seconds since the build, or -1.
    template <typename Done>
    double whenFirst(Done done, double limitSeconds = 120) {
        while (eng->now() < builtAtMs + limitSeconds * 1000) {
            drive->frames(1);
            if (done()) return (eng->now() - builtAtMs) / 1000;
        }
        return -1;
    }
    double seconds() const { return (eng->now() - builtAtMs) / 1000; }
};

}  // namespace quiz_tests
