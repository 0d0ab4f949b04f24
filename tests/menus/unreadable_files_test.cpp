// A player's file that is there but does not open is never made anew: start-up and the
// menu leave it exactly as it is, say so, and go on as a missing file would let them.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;
namespace fs = std::filesystem;

/// How the file is kept from opening.
enum class Lock {
    ModeZero,  ///< mode 000: holds for every user but root
    OpenFails  ///< a link to itself: open fails (too many links) for root as well
};

struct UnreadableCase {
    std::string file;
    Lock lock;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.file << (c.lock == Lock::ModeZero ? " at mode 000" : " as a link to itself");
}

std::string caseName(const ::testing::TestParamInfo<UnreadableCase>& info) {
    std::string name;
    for (char c : info.param.file) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name + (info.param.lock == Lock::ModeZero ? "_ModeZero" : "_OpenFails");
}

class UnreadableFile : public GameFixture, public ::testing::WithParamInterface<UnreadableCase> {
protected:
    fs::path target() { return documents / GetParam().file; }

    /// Puts the player's file in place and keeps it from opening; false to skip.
    bool lockTarget() {
        if (GetParam().lock == Lock::ModeZero) {
            if (geteuid() == 0) return false;
            std::ofstream(target(), std::ios::binary) << kHeld;
            ::chmod(target().c_str(), 0);
        } else {
            fs::remove(target());
            fs::create_symlink(GetParam().file, target());
        }
        return true;
    }
    /// The file is still the player's: same bytes and mode, or the same link.
    void expectUntouched() {
        if (GetParam().lock == Lock::ModeZero) {
            struct stat st {};
            ASSERT_EQ(::stat(target().c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0u) << "the mode is the player's too";
            ::chmod(target().c_str(), 0600);
            std::ifstream in(target(), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kHeld);
            ::chmod(target().c_str(), 0);
        } else {
            ASSERT_TRUE(fs::is_symlink(target())) << "replaced by a new file";
            EXPECT_EQ(fs::read_symlink(target()), GetParam().file);
        }
    }

    static constexpr const char* kHeld = "0";
};

TEST_P(UnreadableFile, IsLeftAsItIsAtEveryLaunchAndNamedOnce) {
    launch();  // a first run makes every file
    if (!lockTarget()) GTEST_SKIP() << "root opens a mode-000 file; the OpenFails case covers this path";
    for (int run = 1; run <= 2; ++run) {
        console.clearCaptured();
        launch();
        SCOPED_TRACE("launch " + std::to_string(run));
        expectUntouched();
        int lines = 0;
        for (const auto& line : console.captured())
            lines += line.find(GetParam().file) != std::string::npos && line.find("left as it is") != std::string::npos;
        EXPECT_GE(lines, 1) << "a console line names the file and the reason";
        EXPECT_FALSE(console.saw("copied " + GetParam().file));
        EXPECT_EQ(eng->scenes.currentName(), "menu");
    }
}

INSTANTIATE_TEST_SUITE_P(
    PlayerFiles, UnreadableFile,
    ::testing::Values(UnreadableCase{"sound.txt", Lock::ModeZero}, UnreadableCase{"sound.txt", Lock::OpenFails},
                      UnreadableCase{"howToPlay.txt", Lock::ModeZero},
                      UnreadableCase{"howToPlay.txt", Lock::OpenFails},
                      UnreadableCase{"itunes_review.txt", Lock::ModeZero},
                      UnreadableCase{"itunes_review.txt", Lock::OpenFails},
                      UnreadableCase{"taglines.sqlite", Lock::OpenFails},
                      UnreadableCase{"highscores.sqlite", Lock::ModeZero},
                      UnreadableCase{"highscores.sqlite", Lock::OpenFails},
                      UnreadableCase{"badges.sqlite", Lock::OpenFails}),
    caseName);

struct UnreadableSettings : GameFixture {
    void lock(const std::string& name) {
        fs::remove(documents / name);
        fs::create_symlink(name, documents / name);
    }
};

TEST_F(UnreadableSettings, ASoundFileThatDoesNotOpenPlaysAsAMissingOneWouldForThisRun) {
    launch();
    drive->tap(30, 25);  // sound off, "0" in the file
    lock("sound.txt");
    launch();
    EXPECT_EQ(app().session.soundValue(), 1) << "start-up takes a missing file for sounds on";
    EXPECT_NE(drive->image("sound_on.png"), nullptr);
    fakes.analytics->events.clear();
    drive->tap(30, 25);
    EXPECT_TRUE(fakes.analytics->events.empty()) << "the toggle decides by the file, which it cannot read";
    EXPECT_TRUE(fs::is_symlink(documents / "sound.txt"));
}

TEST_F(UnreadableSettings, ARatingCounterThatDoesNotOpenNeitherPromptsNorCounts) {
    writeDoc("itunes_review.txt", "6");
    launch();
    ASSERT_NE(drive->text("Rate our app?", true), nullptr);
    lock("itunes_review.txt");
    launch();
    EXPECT_EQ(drive->text("Rate our app?", true), nullptr);
    EXPECT_TRUE(fs::is_symlink(documents / "itunes_review.txt"));
}

}  // namespace
