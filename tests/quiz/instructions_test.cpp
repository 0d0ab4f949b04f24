/*
 * Drives the instructions screen through a headless engine and checks what the player sees, the
 * logged events and the content of howToPlay.txt. The fixture launches with a chosen file content
 * and goes to the screen; the tests then touch the switch, press play or send keys, and read the
 * results back. The screen comes first in each test, because a test that spoils the file or folder
 * does so while the screen already shows.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/quiz/quiz_screens.h"
#include "tests/support/test_name.h"

namespace {

using quiz_testing::QuizScreens;
using testing_support::HeadlessDriver;

struct Instructions : QuizScreens {
    // The content is passed to the launch, before the screen is opened, so the screen starts from
    // it. The assertion ends only this helper if another scene comes up; the calling test still
    // runs on.
    void enter(const std::string& howToPlay = "1") {
        launchWith(howToPlay);
        go("instructions");
        ASSERT_EQ(scene(), "instructions");
    }
    // Finds the switch by whichever of its two pictures is showing, so a test can ask for the
    // current state with file(). Null means that neither picture is on screen.
    engine::ImageRect* switchImage() {
        for (const char* file : {"howToButton.png", "howToButtonOff.png"})
            if (auto* image = drive->image(file)) return image;
        return nullptr;
    }
    // Both phases fall on the switch's centre at (40, 340), the place the table of still objects
    // gives for howToButton.png.
    void touchSwitch() {
        drive->touch(engine::TouchPhase::Began, 40, 340);
        drive->touch(engine::TouchPhase::Ended, 40, 340);
    }
};

struct Place {
    std::string name;  ///< as in the stack: a file, or "text:" and the text
    float x, y;
};
void PrintTo(const Place& c, std::ostream* os) { *os << c.name; }

class StillPlaces : public Instructions, public ::testing::WithParamInterface<Place> {};

TEST_P(StillPlaces, StandWhereAFirstQuestionHasThem) {
    enter();
    const auto& c = GetParam();
    const engine::DisplayObject* object = nullptr;
    // Searching backwards from position 0 matches at the very start or not at all, so this is a
    // prefix test. The prefix has five characters: "text:200" looks up the text "200", while a
    // plain file name goes to the image lookup.
    if (c.name.rfind("text:", 0) == 0) object = drive->text(c.name.substr(5));
    else object = drive->image(c.name);
    // Stops before the dereferences below when the object is not on screen.
    ASSERT_NE(object, nullptr);
    EXPECT_NEAR(HeadlessDriver::contentPosition(*object).x, c.x, 1e-3);
    EXPECT_NEAR(HeadlessDriver::contentPosition(*object).y, c.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Objects, StillPlaces,
    ::testing::Values(Place{"backDrop.png", 160, 208}, Place{"taglineBackground.png", 160, 95},
                      Place{"scoreTopBack.png", 185, 25}, Place{"timeScoreBack.png", 160, 167},
                      Place{"pauseButton.png", 30, 23}, Place{"text:Time: 20", 25, 166}, Place{"text:Score:", 260, 166},
                      Place{"text:200", 262, 166}, Place{"text:0", 300, 24}, Place{"text:1", 70, 24},
                      Place{"howToPlay.png", 160, 225}, Place{"howToButton.png", 40, 340},
                      Place{"howToPlayButton.png", 280, 340}),
    [](const auto& info) { return testing_support::testNameOf(info.param.name); });

TEST_F(Instructions, TheStillLiesDimmedUnderThePictureAndTheControls) {
    enter();
    const auto s = stack();
    ASSERT_GE(s.size(), 3u);
    EXPECT_EQ(s[0], "rect") << "the idle blocker lowest";
    EXPECT_EQ(drive->images("buttonOriginal2.png").size(), 4u);
    // With the pause picture at depth n the five texts take n+1 to n+5, which puts the dimming
    // layer at n+6. A text added to or taken from the still shifts this sum.
    const int dim = depth("pauseButton.png") + 1 + 5;  // the five sample texts follow the pause picture
    // The index is checked before it is used, as a shorter stack would be read past its end.
    ASSERT_LT(dim, static_cast<int>(s.size()));
    EXPECT_EQ(s[static_cast<size_t>(dim)], "rect") << "the dimming layer over the whole still";
    EXPECT_LT(dim, depth("howToPlay.png"));
    EXPECT_LT(depth("howToPlay.png"), depth("howToButton.png"));
    EXPECT_LT(depth("howToButton.png"), depth("howToPlayButton.png"));
    EXPECT_EQ(drive->text("Time: 20")->align(), engine::TextAlign::Left);
    EXPECT_EQ(drive->text("Score:")->align(), engine::TextAlign::Right);
}

TEST_F(Instructions, SwitchedOffOnceThenPlayTheNextArcadeGameSkipsTheScreen) {
    enter();
    touchSwitch();
    EXPECT_EQ(switchImage()->file(), "howToButtonOff.png");
    EXPECT_EQ(docFile("howToPlay.txt"), "0");
    pressButton("howToPlayButton.png");
    // Only the last two events are compared, so whatever the launch and the way to the screen
    // logged does not matter.
    EXPECT_EQ(std::vector<std::string>(events().end() - 2, events().end()),
              (std::vector<std::string>{"Turn howToPlay Off", "Press Play Button - howToPlay Screen"}));
    EXPECT_NE(drive->text("LOADING...", true), nullptr);
    // The round does not have to be there at once: the loading text is checked first, then time
    // passes for the change to finish.
    drive->advanceMs(250);
    settle();
    EXPECT_TRUE(roundStarted());

    // The second game goes through the picker again in the same run, so the choice just stored
    // must take effect without a new launch.
    go("gameSelect");
    go("pickArcade");
    pressButton("PlayButton.png");
    EXPECT_NE(drive->text("LOADING...", true), nullptr) << "straight to the veil";
    settle();
    EXPECT_EQ(scene(), "pickArcade");
}

// The second touch has to start from what the first one stored: "1" becomes "0" and then "1"
// again, with the picture following.
TEST_F(Instructions, SwitchedTwiceIsOnAgain) {
    enter();
    touchSwitch();
    touchSwitch();
    EXPECT_EQ(std::vector<std::string>(events().end() - 2, events().end()),
              (std::vector<std::string>{"Turn howToPlay Off", "Press howToPlay On"}));
    EXPECT_EQ(docFile("howToPlay.txt"), "1");
    EXPECT_EQ(switchImage()->file(), "howToButton.png");
}

TEST_F(Instructions, ClickOnTheStartOfATouchActionOnItsEnd) {
    enter();
    // Silenced first, so that a sound heard after the touch can only come from that touch.
    silence();
    drive->touch(engine::TouchPhase::Began, 40, 340);
    EXPECT_TRUE(anySoundPlaying()) << "a touch that begins on the switch clicks";
    // The touch slides off before it ends, so the click has sounded but file, picture and events
    // must stay as they were.
    drive->touch(engine::TouchPhase::Moved, 160, 200);
    drive->touch(engine::TouchPhase::Ended, 160, 200);
    EXPECT_EQ(docFile("howToPlay.txt"), "1");
    EXPECT_EQ(switchImage()->file(), "howToButton.png");
    EXPECT_EQ(count("Turn howToPlay Off"), 0);

    silence();
    // The reverse path: beginning elsewhere and ending on the switch turns it off. The count of
    // one also shows that the first gesture added nothing.
    drive->touch(engine::TouchPhase::Began, 160, 200);
    drive->touch(engine::TouchPhase::Moved, 40, 340);
    drive->touch(engine::TouchPhase::Ended, 40, 340);
    EXPECT_FALSE(anySoundPlaying()) << "one that only ends there acts without the click";
    EXPECT_EQ(count("Turn howToPlay Off"), 1);
    EXPECT_EQ(docFile("howToPlay.txt"), "0");
}

struct Unusable {
    std::string name;
    std::string content;  ///< "<missing>": deleted while the screen shows
};
void PrintTo(const Unusable& c, std::ostream* os) { *os << c.name; }

class SwitchWithoutEffect : public Instructions, public ::testing::WithParamInterface<Unusable> {};

TEST_P(SwitchWithoutEffect, FileTheGameDidNotWriteStaysAsItIs) {
    const auto& c = GetParam();
    // For the missing file the screen opens on a normal "1", and the file goes only afterwards;
    // the switch must therefore cope with a file that vanished since the screen was built.
    enter(c.content == "<missing>" ? "1" : c.content);
    if (c.content == "<missing>") std::filesystem::remove(documents.path() / "howToPlay.txt");
    // Comparing the count before and after catches an event of any name, not just the two the
    // switch is known to log.
    const size_t before = events().size();
    touchSwitch();
    EXPECT_EQ(events().size(), before);
    EXPECT_EQ(switchImage()->file(), "howToButton.png");
    // In the missing case this also demands that the touch did not create the file, since docFile
    // must then answer "<missing>".
    EXPECT_EQ(docFile("howToPlay.txt"), c.content);
}

INSTANTIATE_TEST_SUITE_P(Contents, SwitchWithoutEffect,
                         ::testing::Values(Unusable{"Other", "abc"}, Unusable{"OneWithLineEnd", "1\n"},
                                           Unusable{"Empty", ""}, Unusable{"Missing", "<missing>"}),
                         testing_support::ByCaseName{});

// Makes the documents folder refuse new files: read-only, and (for root, whom permissions do
// not stop) no file may grow past 0 bytes.
struct UnwritableFolder {
    std::filesystem::path folder;
    // The limit and the handler belong to the whole process, so both are kept here and put back by
    // the destructor; otherwise later tests could not write files either.
    rlimit old{};
    void (*oldHandler)(int) = nullptr;
    explicit UnwritableFolder(std::filesystem::path f) : folder(std::move(f)) {
        // Without write permission on the folder, no entry can be created, renamed or removed in
        // it by an ordinary user.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        getrlimit(RLIMIT_FSIZE, &old);
        // A write past the size limit raises SIGXFSZ, which by default ends the process. Ignored,
        // it lets the write fail with an error instead, so this must come before the limit is
        // lowered.
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops to 0; keeping the hard limit is what allows the destructor to
        // raise it again without privileges.
        rlimit none{0, old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~UnwritableFolder() {
        // The limit goes up before the handler returns, so at no point can a write meet the zero
        // limit with the default action in force.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
};

TEST_F(Instructions, UnwritableFileKeepsItsContentAndTheScreenGoesOn) {
    enter();
    const auto files = [this] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(documents.path()))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted to make the two lists
        // comparable.
        std::sort(names.begin(), names.end());
        return names;
    };
    const auto before = files();
    {
        // The inner block bounds the lock: the folder is writable again before the checks and
        // before the round starts.
        UnwritableFolder locked(documents.path());
        touchSwitch();
    }
    // The switch's steps keep their order (event, image, rewrite); only the rewrite failed.
    EXPECT_EQ(events().back(), "Turn howToPlay Off");
    EXPECT_EQ(switchImage()->file(), "howToButtonOff.png");
    EXPECT_EQ(docFile("howToPlay.txt"), "1");
    EXPECT_TRUE(console.saw("Cannot write"));
    EXPECT_EQ(files(), before) << "no temporary file is left behind";
    pressButton("howToPlayButton.png");
    drive->advanceMs(250);
    settle();
    EXPECT_TRUE(roundStarted());
}

TEST_F(Instructions, KeysAreSwallowedUntilPlayThenLeftAlone) {
    enter();
    // Down and up of the same key get different answers, so the two phases are sent separately
    // here; pressKey is used once the keys are consumed.
    EXPECT_FALSE(drive->key(engine::Key::Back, engine::KeyPhase::Down)) << "the first down is not consumed";
    EXPECT_TRUE(drive->key(engine::Key::Back, engine::KeyPhase::Up));
    EXPECT_TRUE(drive->pressKey(engine::Key::Menu)) << "from then on every key is consumed";
    settle();
    EXPECT_EQ(scene(), "instructions");
    pressButton("howToPlayButton.png");
    EXPECT_FALSE(drive->pressKey(engine::Key::Back)) << "after play the screen no longer listens";
    EXPECT_EQ(scene(), "instructions");
}

}  // namespace
