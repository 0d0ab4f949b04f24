#include "engine/storage/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/storage/file_reader.h"
#include "tests/storage/folder_listing.h"
#include "tests/support/captured_console.h"
#include "tests/support/temp_dir.h"

using engine::AtomicFile;
using storage_tests::listFolder;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        console.capture(false);
        std::ofstream(target, std::ios::binary) << "old contents";
    }
    std::string contents() { return engine::readWholeFile(target, console).value_or("<missing>"); }

    testing_support::TempDir dir;
    std::filesystem::path target = dir / "sound.txt";
    testing_support::CapturedConsole console;
};

// Lowers the largest file this process may write, so a write fails part-way as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    sighandler_t oldHandler_;
};

}  // namespace

TEST_F(AtomicFileTest, ReplacesTheFileWholeAndLeavesNothingElse) {
    EXPECT_TRUE(AtomicFile::writeWhole(target, "1", console));
    EXPECT_EQ(contents(), "1");
    EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"sound.txt"});
    EXPECT_TRUE(console.captured().empty());
}

TEST_F(AtomicFileTest, EndingBeforeTheRenameKeepsTheOldFileAndRemovesTheTemporary) {
    {
        AtomicFile file(target, console);
        ASSERT_TRUE(file.write("new contents that never land"));
        ASSERT_TRUE(std::filesystem::exists(file.tempPath()));
        EXPECT_EQ(file.tempPath().parent_path(), dir.path());  // same folder, so the rename is atomic
        EXPECT_EQ(contents(), "old contents");
    }
    EXPECT_EQ(contents(), "old contents");
    EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"sound.txt"});
}

TEST_F(AtomicFileTest, AWriteThatFailsPartWayKeepsTheOldFile) {
    bool written;
    {
        FileSizeLimit limit(4096);
        written = AtomicFile::writeWhole(target, std::string(100000, 'x'), console);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(contents(), "old contents");
    EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"sound.txt"});
    ASSERT_EQ(console.captured().size(), 1u);
    EXPECT_TRUE(console.saw("sound.txt"));
    EXPECT_TRUE(console.saw("old file is left"));
}

TEST_F(AtomicFileTest, AFailedRenameRemovesTheTemporary) {
    auto blocked = dir / "blocked";
    std::filesystem::create_directory(blocked);
    std::ofstream(blocked / "inside") << "x";  // a folder that is not empty cannot be renamed over
    EXPECT_FALSE(AtomicFile::writeWhole(blocked, "new", console));
    EXPECT_TRUE(console.saw("rename failed"));
    EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{"blocked", "sound.txt"}));
    EXPECT_EQ(listFolder(blocked), std::vector<std::string>{"inside"});
}

TEST_F(AtomicFileTest, AMissingFolderFailsWithALine) {
    EXPECT_FALSE(AtomicFile::writeWhole(dir / "no-such-folder" / "x.txt", "1", console));
    EXPECT_TRUE(console.saw("cannot create a temporary file"));
}

TEST_F(AtomicFileTest, AReplacedFileKeepsItsModeAndANewOneIsReadableByOthers) {
    ::chmod(target.c_str(), 0640);
    ASSERT_TRUE(AtomicFile::writeWhole(target, "1", console));
    ASSERT_TRUE(AtomicFile::writeWhole(dir / "fresh.txt", "1", console));
    struct stat replaced {}, fresh {};
    ::stat(target.c_str(), &replaced);
    ::stat((dir / "fresh.txt").c_str(), &fresh);
    EXPECT_EQ(replaced.st_mode & 0777, 0640u);
    EXPECT_EQ(fresh.st_mode & 0777, 0644u);
}

TEST_F(AtomicFileTest, CopiesByteForByteAcrossSeveralBuffers) {
    auto source = dir / "source.sqlite";
    const std::string bytes = storage_tests::allByteValues(200 * 1024 + 17);
    std::ofstream(source, std::ios::binary) << bytes;
    ASSERT_TRUE(AtomicFile::copy(source, target, console));
    EXPECT_EQ(contents(), bytes);
}

TEST_F(AtomicFileTest, CopyOfAMissingSourceLeavesTheTargetAlone) {
    EXPECT_FALSE(AtomicFile::copy(dir / "missing.sqlite", target, console));
    EXPECT_TRUE(console.saw("missing.sqlite"));
    EXPECT_EQ(contents(), "old contents");
    EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"sound.txt"});
}
