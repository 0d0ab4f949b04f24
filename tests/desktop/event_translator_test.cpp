// SDL's events as the engine sees them: keys, typed text, touches through the letterbox,
// life-cycle events.
#include "engine/sdl/event_translator.h"
#include "tests/support/captured_console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::TouchPhase;

class Translator : public ::testing::Test {
protected:
    Translator() : engine_({}, console_), events_(engine_) {
        console_.capture(false);
        engine_.keys.addListener([this](const engine::KeyEvent& e) {
            keys_.push_back(e.name + ":" + engine::keyPhaseName(e.phase));
            return false;
        });
        engine_.textInput.add([this](const engine::TextInputEvent& e) {
            texts_.push_back(e.key.empty() ? "text:" + e.text : "edit:" + e.key);
            return true;
        });
        engine_.systemEvents.add([this](const engine::SystemEvent& e) {
            system_.push_back(engine::systemEventName(e.type));
            return false;
        });
        // A catcher over the content area and every margin.
        auto catcher = engine_.stage.newRect(engine_.stage.root(), -5000, -5000, 10000, 10000);
        catcher->onTouch = [this](const engine::TouchEvent& e) {
            touches_.push_back(e);
            return true;
        };
        // A 960 by 480 window drawn at twice its points (high DPI): 1920 by 960 pixels.
        const auto box = engine::sdl::Letterbox::fit(1920, 960);
        events_.setGeometry(box, 1920, 960, 2, 2);
    }

    void key(Uint32 type, SDL_Keycode sym, bool repeat = false, Uint16 modifiers = KMOD_NONE) {
        SDL_Event e{};
        e.type = type;
        e.key.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = modifiers;
        e.key.repeat = repeat ? 1 : 0;
        events_.handle(e);
    }
    void window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        events_.handle(e);
    }
    void mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        events_.handle(e);
    }
    void finger(Uint32 type, float x, float y, SDL_FingerID id = 1, SDL_TouchID device = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        events_.handle(e);
    }
    void text(const char* typed) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, typed, sizeof(e.text.text));
        events_.handle(e);
    }
    void frame() { engine_.stepFrame(); }

    testing_support::CapturedConsole console_;
    engine::Engine engine_;
    engine::sdl::EventTranslator events_;
    std::vector<std::string> keys_, texts_, system_;
    std::vector<engine::TouchEvent> touches_;
};

TEST_F(Translator, HardwareKeysAreBackAndMenuWithDownAndUp) {
    struct Case {
        SDL_Keycode sym;
        const char* name;
    };
    for (const auto& c : {Case{SDLK_ESCAPE, "back"}, Case{SDLK_BACKSPACE, "back"}, Case{SDLK_AC_BACK, "back"},
                          Case{SDLK_F1, "menu"}, Case{SDLK_MENU, "menu"}, Case{SDLK_APPLICATION, "menu"}}) {
        keys_.clear();
        key(SDL_KEYDOWN, c.sym);
        key(SDL_KEYDOWN, c.sym, true);  // auto-repeat: not a new press
        key(SDL_KEYUP, c.sym);
        frame();
        EXPECT_EQ(keys_, (std::vector<std::string>{std::string(c.name) + ":down", std::string(c.name) + ":up"}))
            << SDL_GetKeyName(c.sym);
    }
}

TEST_F(Translator, OtherKeysAreNotHardwareKeys) {
    for (SDL_Keycode sym : {SDLK_a, SDLK_SPACE, SDLK_F2, SDLK_RETURN, SDLK_LEFT}) {
        key(SDL_KEYDOWN, sym);
        key(SDL_KEYUP, sym);
    }
    frame();
    EXPECT_TRUE(keys_.empty());
}

TEST_F(Translator, AnUpWithoutItsDownIsDropped) {
    key(SDL_KEYUP, SDLK_ESCAPE);  // pressed in another window
    frame();
    EXPECT_TRUE(keys_.empty());
}

TEST_F(Translator, WhileTheKeyboardIsShownBackspaceAndReturnEditTheText) {
    engine_.setKeyboardShown(true);
    text("ab");
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    key(SDL_KEYDOWN, SDLK_BACKSPACE, true);  // held: keeps deleting
    key(SDL_KEYUP, SDLK_BACKSPACE);
    key(SDL_KEYDOWN, SDLK_RETURN);
    key(SDL_KEYUP, SDLK_RETURN);
    key(SDL_KEYDOWN, SDLK_KP_ENTER);
    frame();
    EXPECT_EQ(texts_, (std::vector<std::string>{"text:ab", "edit:backspace", "edit:backspace", "edit:return",
                                                "edit:return"}));
    EXPECT_TRUE(keys_.empty()) << "an edit is no back key";

    // Escape puts the keyboard away, as the phone's back key does first; F1 is still the menu key.
    texts_.clear();
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_F1);
    key(SDL_KEYUP, SDLK_F1);
    frame();
    EXPECT_EQ(texts_, std::vector<std::string>{"edit:escape"});
    EXPECT_EQ(keys_, (std::vector<std::string>{"menu:down", "menu:up"}));
}

TEST_F(Translator, WhileTheKeyboardIsShownCtrlVAndShiftInsertPasteTheClipboard) {
    // The clipboard lives in SDL's video layer; the dummy driver keeps it in memory.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    struct VideoQuit {
        ~VideoQuit() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    } quit;
    ASSERT_EQ(SDL_SetClipboardText("Zoë Ångström"), 0) << SDL_GetError();
    engine_.setKeyboardShown(true);
    key(SDL_KEYDOWN, SDLK_v, false, KMOD_LCTRL);
    key(SDL_KEYDOWN, SDLK_INSERT, false, KMOD_RSHIFT);
    key(SDL_KEYDOWN, SDLK_v);  // a plain v is typed text, which SDL sends apart
    frame();
    EXPECT_EQ(texts_, (std::vector<std::string>{"text:Zoë Ångström", "text:Zoë Ångström"}));
    EXPECT_TRUE(keys_.empty());
}

TEST_F(Translator, ABackspaceThatEditedDoesNotArriveAsBackWhenTheKeyboardCloses) {
    engine_.setKeyboardShown(true);
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    engine_.setKeyboardShown(false);  // e.g. the field was submitted meanwhile
    key(SDL_KEYUP, SDLK_BACKSPACE);
    frame();
    EXPECT_TRUE(keys_.empty());
}

TEST_F(Translator, TypedTextOnlyWhileTheKeyboardIsShown) {
    text("x");
    engine_.setKeyboardShown(true);
    text("y");
    frame();
    EXPECT_EQ(texts_, (std::vector<std::string>{"text:y"}));
}

TEST_F(Translator, MouseBecomesTouchesInContentUnitsThroughTheLetterbox) {
    // Window points (480, 240) are pixels (960, 480): the content centre.
    mouse(SDL_MOUSEBUTTONDOWN, 480, 240);
    mouse(SDL_MOUSEMOTION, 40, 10);  // in the left margin
    mouse(SDL_MOUSEBUTTONUP, 40, 10);
    mouse(SDL_MOUSEMOTION, 100, 100);  // no button: no touch
    frame();
    ASSERT_EQ(touches_.size(), 3u);
    EXPECT_EQ(touches_[0].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(touches_[0].x, 160);
    EXPECT_FLOAT_EQ(touches_[0].y, 240);
    EXPECT_EQ(touches_[1].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(touches_[1].x, -280) << "margins are reachable, not clamped";
    EXPECT_FLOAT_EQ(touches_[1].y, 10);
    EXPECT_EQ(touches_[2].phase, TouchPhase::Ended);
}

TEST_F(Translator, ATouchScreenCountsOnceThoughSdlReportsItAsAMouseToo) {
    finger(SDL_FINGERDOWN, 0.5f, 0.5f);
    mouse(SDL_MOUSEBUTTONDOWN, 480, 240, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERMOTION, 0.25f, 0.5f);
    mouse(SDL_MOUSEMOTION, 240, 240, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERUP, 0.25f, 0.5f);
    mouse(SDL_MOUSEBUTTONUP, 240, 240, SDL_TOUCH_MOUSEID);
    frame();
    ASSERT_EQ(touches_.size(), 3u);
    EXPECT_EQ(touches_[0].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(touches_[0].x, 160);
    EXPECT_EQ(touches_[1].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(touches_[1].x, -80);  // a quarter across 1920 pixels: in the left margin
    EXPECT_EQ(touches_[2].phase, TouchPhase::Ended);
}

TEST_F(Translator, AMouseMadeIntoAFingerCountsOnce) {
    mouse(SDL_MOUSEBUTTONDOWN, 480, 240);
    finger(SDL_FINGERDOWN, 0.5f, 0.5f, 0, SDL_MOUSE_TOUCHID);
    finger(SDL_FINGERUP, 0.5f, 0.5f, 0, SDL_MOUSE_TOUCHID);
    mouse(SDL_MOUSEBUTTONUP, 480, 240);
    frame();
    ASSERT_EQ(touches_.size(), 2u);
    EXPECT_EQ(touches_[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches_[1].phase, TouchPhase::Ended);
}

TEST_F(Translator, OneTouchAtATime) {
    finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1);
    finger(SDL_FINGERDOWN, 0.1f, 0.1f, 2);   // a second finger
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);       // and the mouse meanwhile
    finger(SDL_FINGERMOTION, 0.1f, 0.1f, 2);
    mouse(SDL_MOUSEBUTTONUP, 10, 10);
    finger(SDL_FINGERUP, 0.1f, 0.1f, 2);
    finger(SDL_FINGERUP, 0.5f, 0.5f, 1);
    mouse(SDL_MOUSEBUTTONDOWN, 480, 240, 0, SDL_BUTTON_RIGHT);  // only the left button touches
    frame();
    ASSERT_EQ(touches_.size(), 2u);
    EXPECT_EQ(touches_[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches_[1].phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(touches_[1].x, 160);
}

TEST_F(Translator, LosingFocusCancelsATouchWhereItWas) {
    mouse(SDL_MOUSEBUTTONDOWN, 480, 240);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    mouse(SDL_MOUSEBUTTONUP, 480, 240);  // already over
    frame();
    ASSERT_EQ(touches_.size(), 2u);
    EXPECT_EQ(touches_[1].phase, TouchPhase::Cancelled);
    EXPECT_FLOAT_EQ(touches_[1].x, 160);
}

TEST_F(Translator, SuspendAndResumeOnlyOnARealChange) {
    window(SDL_WINDOWEVENT_FOCUS_GAINED);  // the window opening: already running
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    frame();
    EXPECT_EQ(system_, (std::vector<std::string>{"applicationSuspend", "applicationResume", "applicationSuspend"}));
    EXPECT_TRUE(events_.suspended());
}

TEST_F(Translator, CloseAndQuitSendExitOnceAndTheEngineAsksToQuit) {
    window(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;  // SIGINT and SIGTERM arrive as this
    events_.handle(quit);
    EXPECT_FALSE(engine_.quitRequested()) << "delivered with the next frame";
    frame();
    EXPECT_EQ(system_, (std::vector<std::string>{"applicationExit"}));
    EXPECT_TRUE(engine_.quitRequested());
}

TEST_F(Translator, AnUntakenBackLeavesTheProgramOnItsUp) {
    events_.installDefaultKeys();
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    frame();
    EXPECT_TRUE(system_.empty()) << "the down arms, the up acts";
    key(SDL_KEYUP, SDLK_ESCAPE);
    frame();
    EXPECT_FALSE(engine_.quitRequested()) << "the exit is delivered with the next frame";
    frame();
    EXPECT_EQ(system_, (std::vector<std::string>{"applicationExit"}));
    EXPECT_TRUE(engine_.quitRequested());
}

TEST_F(Translator, ATakenBackOrAnUntakenMenuStays) {
    events_.installDefaultKeys();
    engine_.keys.addListener([](const engine::KeyEvent& e) { return e.key == engine::Key::Back; });
    for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_F1}) {
        key(SDL_KEYDOWN, sym);
        key(SDL_KEYUP, sym);
    }
    frame();
    frame();
    EXPECT_TRUE(system_.empty());
    EXPECT_FALSE(engine_.quitRequested());
}

TEST_F(Translator, ResizeAndExposeAskForNewGeometryAndPaint) {
    EXPECT_FALSE(events_.takeResized());
    window(SDL_WINDOWEVENT_SIZE_CHANGED);
    EXPECT_TRUE(events_.takeResized());
    EXPECT_FALSE(events_.takeResized());
    EXPECT_TRUE(events_.takeRepaint());
    window(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_FALSE(events_.takeResized());
    EXPECT_TRUE(events_.takeRepaint());
}

}  // namespace
