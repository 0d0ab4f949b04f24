// The sound setting's readers, each against what "sound.txt" holds at its moment.
#include "shell/sound_setting.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

enum class Reader { Restore, Menu, Question, Toggle };
using Flip = pellorim::SoundSetting::Flip;

struct SoundCase {
    Reader reader;
    std::string before;                  ///< the file at start-up, before the reader runs
    std::optional<std::string> content;  ///< the file when the reader runs; nothing: deleted
    std::optional<std::int64_t> value;   ///< `soundValue` afterwards
    std::optional<std::string> after;    ///< the file afterwards
    Flip flip = Flip::None;              ///< what a toggle reports
};

const char* readerName(Reader r) {
    switch (r) {
        case Reader::Restore: return "Restore";
        case Reader::Menu: return "Menu";
        case Reader::Question: return "Question";
        case Reader::Toggle: return "Toggle";
    }
    return "";
}

std::string shown(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("LF") : std::string(1, std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    return out;
}

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << readerName(c.reader) << " with " << (c.content ? "\"" + *c.content + "\"" : "no file");
    if (c.reader != Reader::Restore) *os << " after start-up with \"" << c.before << "\"";
}

std::string caseName(const ::testing::TestParamInfo<SoundCase>& info) {
    const SoundCase& c = info.param;
    std::string name = std::string(readerName(c.reader)) + "_" + (c.content ? "File" + shown(*c.content) : "NoFile");
    return c.reader == Reader::Restore ? name : name + "_AfterStartWith" + shown(c.before);
}

class SoundSettingReaders : public ::testing::TestWithParam<SoundCase> {
protected:
    testing_support::TempDir documents;
    engine::Console console;
    engine::Storage storage{documents.path(), documents.path(), console};
    pellorim::SessionState session;
    pellorim::SoundSetting sound{session, storage};

    std::optional<std::string> file() { return storage.read("sound.txt", engine::Folder::Documents); }
};

TEST_P(SoundSettingReaders, ReadTheFileAnewAndWriteOnlyWhatTheirRuleSays) {
    const SoundCase& c = GetParam();
    ASSERT_TRUE(storage.write("sound.txt", c.before));
    if (c.reader != Reader::Restore) sound.restore();
    if (c.content) ASSERT_TRUE(storage.write("sound.txt", *c.content));
    else std::filesystem::remove(documents / "sound.txt");

    Flip flip = Flip::None;
    switch (c.reader) {
        case Reader::Restore: sound.restore(); break;
        case Reader::Menu: sound.rereadForMenu(); break;
        case Reader::Question: sound.rereadForQuestion(); break;
        case Reader::Toggle: flip = sound.toggle(); break;
    }
    EXPECT_EQ(session.soundValue(), c.value);
    EXPECT_EQ(file(), c.after);
    EXPECT_EQ(flip, c.flip);
}

const std::optional<std::string> kNoFile;
const std::optional<std::int64_t> kUnset;

INSTANTIATE_TEST_SUITE_P(
    Rules, SoundSettingReaders,
    ::testing::Values(
        // Start-up: other content leaves the setting unset; no file means on.
        SoundCase{Reader::Restore, "", "0", 0, "0"}, SoundCase{Reader::Restore, "", "1", 1, "1"},
        SoundCase{Reader::Restore, "", "1\n", kUnset, "1\n"}, SoundCase{Reader::Restore, "", kNoFile, 1, "1"},
        // The menu: other content and no file keep what the setting was.
        SoundCase{Reader::Menu, "0", "1", 1, "1"}, SoundCase{Reader::Menu, "1", "0", 0, "0"},
        SoundCase{Reader::Menu, "0", "abc", 0, "abc"}, SoundCase{Reader::Menu, "x", "abc", kUnset, "abc"},
        SoundCase{Reader::Menu, "0", kNoFile, 0, "1"},
        // A question: on, unless the file holds "0".
        SoundCase{Reader::Question, "x", "0", 0, "0"}, SoundCase{Reader::Question, "0", "1", 1, "1"},
        SoundCase{Reader::Question, "x", "abc", 1, "abc"}, SoundCase{Reader::Question, "0", kNoFile, 1, "1"},
        // A toggle decides by the file, whatever the setting says, and never makes the file.
        SoundCase{Reader::Toggle, "1", "1", 0, "0", Flip::Off}, SoundCase{Reader::Toggle, "0", "0", 1, "1", Flip::On},
        SoundCase{Reader::Toggle, "0", "1", 0, "0", Flip::Off}, SoundCase{Reader::Toggle, "2", "2", kUnset, "2"},
        SoundCase{Reader::Toggle, "0", kNoFile, 0, kNoFile}),
    caseName);

}  // namespace
