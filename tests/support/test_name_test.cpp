#include "tests/support/test_name.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>

namespace {

using testing_support::testNameOf;

TEST(TestNameOf, KeepsWordsAndDigitsAndJoinsThemWithUnderscores) {
    const std::pair<const char*, const char*> cases[] = {
        {"Rate Pellorim", "Rate_Pellorim"},
        {"Impact_84_GRAY", "Impact_84_GRAY"},
        {"Verdana-Bold_14 2x", "Verdana_Bold_14_2x"},
        {"https://host:8080/a?b=c#d", "https_host_8080_a_b_c_d"},
        {"  padded  ", "padded"},
        {"FlickLeftTurns", "FlickLeftTurns"},
    };
    for (const auto& [text, name] : cases) EXPECT_EQ(testNameOf(text), name) << text;
}

TEST(TestNameOf, SpellsAMinusSignBeforeANumberButNotAHyphen) {
    EXPECT_EQ(testNameOf("-4500"), "minus4500");
    EXPECT_EQ(testNameOf("-0.5"), "minus0_5");
    EXPECT_EQ(testNameOf("from -2 to 3"), "from_minus2_to_3");
    EXPECT_EQ(testNameOf("a-1"), "a_1");
    EXPECT_EQ(testNameOf("--flag"), "flag");
}

TEST(TestNameOf, SpellsLettersBeyondAsciiByCodePointAndStrayBytesByValue) {
    EXPECT_EQ(testNameOf("caf\xC3\xA9"), "caf_U00E9");
    EXPECT_EQ(testNameOf("a\xE2\x82\xAC"), "a_U20AC");
    EXPECT_EQ(testNameOf("x\xF0\x9F\x8E\xAC"), "x_U1F3AC");
    EXPECT_EQ(testNameOf("\xC3\xA9\xC3\xA9"), "U00E9_U00E9");
    EXPECT_EQ(testNameOf("a\xFF" "b"), "a_xFF_b");
    EXPECT_EQ(testNameOf("\xC3"), "xC3") << "a sequence cut short";
    EXPECT_EQ(testNameOf("\xC0\xAF"), "xC0_xAF") << "an overlong form";
    EXPECT_EQ(testNameOf("\xED\xA0\x80"), "xED_xA0_x80") << "a surrogate";
}

TEST(TestNameOf, NothingNameableGivesEmpty) {
    EXPECT_EQ(testNameOf(""), "Empty");
    EXPECT_EQ(testNameOf(" \n/"), "Empty");
}

TEST(TestNameOf, GivesOnlyCharactersATestNameMayHold) {
    std::string every;
    for (int c = 1; c < 256; ++c) every += static_cast<char>(c);
    for (char c : testNameOf(every)) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_') << c;
}

}  // namespace
