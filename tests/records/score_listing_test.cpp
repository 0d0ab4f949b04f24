#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "records/score_listing.h"

namespace {

using pellorim::listedName;

struct NameCase {
    std::string label;
    std::string stored;
    std::string shown;
};
std::ostream& operator<<(std::ostream& os, const NameCase& c) { return os << c.label; }

class ListedName : public ::testing::TestWithParam<NameCase> {};
TEST_P(ListedName, ShowsTheStoredNameOrItsCut) { EXPECT_EQ(listedName(GetParam().stored), GetParam().shown); }
INSTANTIATE_TEST_SUITE_P(
    Table, ListedName,
    ::testing::Values(NameCase{"Empty", "", "Anonymous"}, NameCase{"Short", "Ann", "Ann"},
                      NameCase{"Blank", " ", " "}, NameCase{"TenBytes", "Abcdefghij", "Abcdefghij"},
                      NameCase{"ElevenBytes", "Abcdefghijk", "Abcdefghi..."},
                      NameCase{"Long", "Maximilian Featherstone", "Maximilia..."},
                      // "é" is two bytes: after eight letters it stands on the ninth and tenth byte.
                      NameCase{"TenBytesEndingInTwoByte", "Abcdefghé", "Abcdefghé"},
                      NameCase{"ElevenBytesTwoByteAcrossCut", "Abcdefghéx", "Abcdefgh..."},
                      NameCase{"TwoByteEndsAtCut", "Abcdefgéxyz", "Abcdefgé..."},
                      NameCase{"TenBytesOfTwoByteLetters", "ééééé", "ééééé"},
                      NameCase{"TwoByteLetters", "éééééé", "éééé..."},
                      // "€" is three bytes, "🎬" four; each cut falls inside one of them.
                      NameCase{"ThreeByte", "Abcdefg€x", "Abcdefg..."},
                      NameCase{"FourByte", "Abcdef🎬xy", "Abcdef..."},
                      NameCase{"FourByteLastByteAtCut", "Abcde🎬xyz", "Abcde🎬..."},
                      // Damaged bytes are cut where the count says; nothing steps past them.
                      NameCase{"StrayContinuationBytes", "Abcde\x80\x80\x80\x80\x80x", "Abcde\x80\x80\x80\x80..."}),
    [](const auto& info) { return info.param.label; });

TEST(ListingRow, StandsOnItsRowWithTheScoreInThousands) {
    const auto first = pellorim::listingRow(1, "", 1234567);
    EXPECT_EQ(first.name, "Anonymous");
    EXPECT_EQ(first.score, "1,234,567");
    EXPECT_EQ(first.y, 143);
    const auto last = pellorim::listingRow(5, "Bo", 999);
    EXPECT_EQ(last.score, "999");
    EXPECT_EQ(last.y, 303);
}

}  // namespace
