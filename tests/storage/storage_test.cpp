#include "engine/storage/storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/storage/atomic_file.h"

#include "tests/storage/folder_listing.h"
#include "tests/support/captured_console.h"
#include "tests/support/temp_dir.h"

using engine::Folder;
using storage_tests::listFolder;

namespace {

class StorageTest : public ::testing::Test {
protected:
    StorageTest() {
        console.capture(false);
        std::filesystem::create_directory(dir / "resources");
    }
    engine::Storage make() { return engine::Storage(documents, dir / "resources", console); }

    testing_support::TempDir dir;
    std::filesystem::path documents = dir / "data" / "pellorim";
    testing_support::CapturedConsole console;
};

}  // namespace

TEST_F(StorageTest, CreatesAMissingDocumentsFolder) {
    make();
    EXPECT_TRUE(std::filesystem::is_directory(documents));
    EXPECT_TRUE(console.captured().empty());
}

TEST_F(StorageTest, ADocumentsFolderThatCannotBeMadeIsSaidAndTheGameGoesOn) {
    std::ofstream(dir / "plain-file") << "x";
    engine::Storage storage(dir / "plain-file" / "documents", dir / "resources", console);
    EXPECT_TRUE(console.saw("Cannot create the documents folder"));
    EXPECT_FALSE(storage.write("sound.txt", "1"));
    EXPECT_FALSE(storage.read("sound.txt", Folder::Documents));
}

TEST_F(StorageTest, WritesAndReadsBackEveryByte) {
    auto storage = make();
    const std::string bytes = std::string("1\r\n\0\xff", 5) + storage_tests::allByteValues(300);
    ASSERT_TRUE(storage.write("itunes_review.txt", bytes));
    EXPECT_EQ(storage.read("itunes_review.txt", Folder::Documents), bytes);
    ASSERT_TRUE(storage.write("itunes_review.txt", "0"));
    EXPECT_EQ(storage.read("itunes_review.txt", Folder::Documents), "0");
    EXPECT_EQ(listFolder(documents), std::vector<std::string>{"itunes_review.txt"});
}

TEST_F(StorageTest, AMissingFileReadsAsNothingWithoutALine) {
    auto storage = make();
    EXPECT_EQ(storage.read("sound.txt", Folder::Documents), std::nullopt);
    EXPECT_FALSE(storage.exists("sound.txt", Folder::Documents));
    EXPECT_TRUE(console.captured().empty());
}

TEST_F(StorageTest, AFileThatDoesNotOpenIsNeitherReadNorMissing) {
    auto storage = make();
    std::filesystem::create_symlink("sound.txt", documents / "sound.txt");  // open fails, root or not
    const engine::FileCheck found = storage.check("sound.txt", Folder::Documents);
    EXPECT_EQ(found.state, engine::FileState::Unreadable);
    EXPECT_NE(found.error.find("open failed"), std::string::npos) << found.error;
    const engine::FileRead read = storage.load("sound.txt", Folder::Documents);
    EXPECT_FALSE(read.bytes);
    EXPECT_FALSE(read.missing);
    EXPECT_EQ(read.error, found.error);
    EXPECT_EQ(storage.check("howToPlay.txt", Folder::Documents).state, engine::FileState::Missing);
    EXPECT_TRUE(storage.load("howToPlay.txt", Folder::Documents).missing);
    EXPECT_TRUE(console.captured().empty()) << "neither says anything itself";
}

TEST_F(StorageTest, RemovesOnlyTheLeftoverTemporariesOfTheNamesItIsGiven) {
    auto storage = make();
    std::string leftover;
    {
        engine::AtomicFile cut(documents / "sound.txt", console);  // as a write the process died in
        leftover = cut.tempPath().filename().string();
    }
    const std::vector<std::string> kept = {
        ".notes.txt.Ab12Cd",         // another name
        "sound.txt.Ab12Cd",          // no leading dot
        ".sound.txt.Ab12C",          // five after the dot
        ".sound.txt.Ab12C-",         // not a letter or digit
        ".sound.txt.Ab12Cd.bak",     // more after
        ".taglines.sqlite.Ab12Cd",   // a folder of that name
        "sound.txt",
    };
    for (const auto& name : kept)
        if (name.rfind(".taglines", 0) == 0) std::filesystem::create_directory(documents / name);
        else std::ofstream(documents / name) << "the player's";
    for (const std::string& name : {leftover, std::string(".taglines.sqlite.Q9w8E7")})
        std::ofstream(documents / name) << "half written";
    const std::string_view ours[] = {"sound.txt", "taglines.sqlite"};
    EXPECT_EQ(storage.removeLeftoverTemporaries(ours), 2);
    auto expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listFolder(documents), expected);
}

TEST_F(StorageTest, AFolderUnderAFileNameIsNotAFile) {
    auto storage = make();
    std::filesystem::create_directory(documents / "howToPlay.txt");
    EXPECT_FALSE(storage.exists("howToPlay.txt", Folder::Documents));
    EXPECT_EQ(storage.read("howToPlay.txt", Folder::Documents), std::nullopt);
    EXPECT_TRUE(console.saw("not a regular file"));
}

TEST_F(StorageTest, NamesThatReachOutsideTheFolderAreRefused) {
    auto storage = make();
    std::ofstream(dir / "data" / "outside.txt") << "secret";
    const std::string names[] = {"../outside.txt", "sub/x.txt", "/etc/passwd", ".", "..", "",
                                 std::string("sound.txt\0../x", 14)};
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        console.clearCaptured();
        EXPECT_TRUE(storage.pathFor(name, Folder::Documents).empty());
        EXPECT_EQ(storage.read(name, Folder::Documents), std::nullopt);
        EXPECT_FALSE(storage.write(name, "overwritten"));
        EXPECT_FALSE(storage.exists(name, Folder::Resources));
        EXPECT_FALSE(storage.copyToDocuments(name, Folder::Resources));
        EXPECT_TRUE(console.saw("Refused the file name"));
    }
    std::ifstream outside(dir / "data" / "outside.txt");
    std::string kept;
    outside >> kept;
    EXPECT_EQ(kept, "secret");
    EXPECT_TRUE(listFolder(documents).empty());
}

TEST_F(StorageTest, NamesWithDotsInsideArePlain) {
    auto storage = make();
    for (const char* name : {"..hidden", "a..b", ".sound.txt", "taglines.sqlite"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(storage.pathFor(name, Folder::Documents), documents / name);
        EXPECT_TRUE(storage.write(name, "1"));
    }
    EXPECT_TRUE(console.captured().empty());
}

TEST_F(StorageTest, CopiesAShippedFileByteForByteIntoDocuments) {
    auto storage = make();
    const std::string bytes = storage_tests::allByteValues(70000);
    std::ofstream(dir / "resources" / "badges.sqlite", std::ios::binary) << bytes;
    ASSERT_TRUE(storage.exists("badges.sqlite", Folder::Resources));
    ASSERT_TRUE(storage.copyToDocuments("badges.sqlite", Folder::Resources));
    EXPECT_EQ(storage.read("badges.sqlite", Folder::Documents), bytes);
    EXPECT_EQ(storage.read("badges.sqlite", Folder::Resources), bytes);
}

TEST_F(StorageTest, CopyOfAMissingShippedFileCreatesNothing) {
    auto storage = make();
    EXPECT_FALSE(storage.copyToDocuments("taglines.sqlite", Folder::Resources));
    EXPECT_TRUE(console.saw("taglines.sqlite"));
    EXPECT_TRUE(listFolder(documents).empty());
}
