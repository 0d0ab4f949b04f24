// What the font tool writes the game reads back equal, and what the format cannot carry is
// never written.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

#include "engine/text/bmfont_reader.h"
#include "engine/text/bmfont_writer.h"
#include "tests/support/test_name.h"

namespace {

// A descriptor as the font tool fills it: codes 32 to 126 packed in rows from (2, 2) two
// pixels apart, the letters the format gives, counts that are those of the entries, and
// whatever offsets and advances the typeface's metrics come to.
engine::FontDescriptor bakerShaped(unsigned seed) {
    std::mt19937 random(seed);
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    engine::FontDescriptor d;
    d.info.face = "Impact";
    d.info.file = "Impact_84_GRAY.png";
    d.info.size = between(1, 200);
    d.info.spacing = 2;
    d.common = {between(1, 300), between(1, 300), 1024, 512, 1, 0};
    int x = 2, y = 2, rowHeight = 0;
    for (int code = 32; code <= 126; ++code) {
        engine::GlyphEntry g;
        g.id = code;
        g.width = code == 32 ? 0 : between(1, 60);
        g.height = code == 32 ? 0 : between(1, 60);
        if (x + g.width > d.common.scaleW) {
            x = 2;
            y += rowHeight + 2;
            rowHeight = 0;
        }
        g.x = x;
        g.y = y;
        x += g.width + 2;
        rowHeight = std::max(rowHeight, g.height);
        g.xoffset = between(INT_MIN, INT_MAX);
        g.yoffset = between(INT_MIN, INT_MAX);
        g.xadvance = between(INT_MIN, INT_MAX);
        g.letter = engine::letterFor(code);
        d.chars.push_back(g);
    }
    d.info.charsCount = static_cast<int>(d.chars.size());
    return d;
}

void withKerning(engine::FontDescriptor& d, int pairs) {
    d.kerning.emplace();
    for (int n = 0; n < pairs; ++n) d.kerning->push_back({33 + n % 94, 32 + n % 95, n % 2 ? INT_MIN + n : INT_MAX - n});
    d.info.kerningsCounts = pairs;
}

struct Variant {
    std::string name;
    std::function<void(engine::FontDescriptor&)> change;
};
void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

class BakedDescriptors : public ::testing::TestWithParam<Variant> {};

TEST_P(BakedDescriptors, ReadBackEqual) {
    for (unsigned seed = 0; seed < 20; ++seed) {
        auto d = bakerShaped(seed);
        GetParam().change(d);
        const auto written = engine::writeBmfont(d);
        ASSERT_EQ(written.error, "") << "seed " << seed;
        const auto read = engine::readBmfont(written.text);
        ASSERT_TRUE(read.descriptor) << "seed " << seed << ": " << read.error;
        EXPECT_EQ(*read.descriptor, d) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BakedDescriptors,
    ::testing::Values(Variant{"NoKerning", [](auto&) {}}, Variant{"EmptyKerning", [](auto& d) { withKerning(d, 0); }},
                      Variant{"KerningPairs", [](auto& d) { withKerning(d, 163); }},
                      Variant{"QuotesInTheNames",
                              [](auto& d) {
                                  d.info.face = "Say \"Cheese\"";
                                  d.info.file = "\"odd\".png";
                              }},
                      Variant{"GlyphOnTheAtlasEdge",
                              [](auto& d) {
                                  auto& g = d.chars.back();
                                  g.x = d.common.scaleW - g.width;
                                  g.y = d.common.scaleH - g.height;
                              }}),
    testing_support::ByCaseName());

class ShippedDescriptorFile : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedDescriptorFile, WritesBackToTheSameText) {
    std::ifstream in(std::filesystem::path(PELLORIM_RESOURCES) / (GetParam() + ".fnt"), std::ios::binary);
    ASSERT_TRUE(in) << GetParam();
    std::stringstream text;
    text << in.rdbuf();
    const auto read = engine::readBmfont(text.str());
    ASSERT_TRUE(read.descriptor) << read.error;
    const auto written = engine::writeBmfont(*read.descriptor);
    ASSERT_EQ(written.error, "");
    EXPECT_EQ(written.text, text.str());
}

INSTANTIATE_TEST_SUITE_P(Fonts, ShippedDescriptorFile,
                         ::testing::Values("Impact_84", "Impact_18", "Impact_84_GRAY", "Verdana_18", "Verdana-Bold_14"),
                         [](const auto& info) { return testing_support::testNameOf(info.param); });

struct Refusal {
    std::string name;
    std::function<void(engine::FontDescriptor&)> change;
    std::string fragment;
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class UnwritableDescriptors : public ::testing::TestWithParam<Refusal> {};

TEST_P(UnwritableDescriptors, AreRefusedWithTheReasonAndNothingWritten) {
    auto d = bakerShaped(1);
    GetParam().change(d);
    const auto written = engine::writeBmfont(d);
    EXPECT_EQ(written.text, "");
    EXPECT_NE(written.error.find(GetParam().fragment), std::string::npos) << written.error;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnwritableDescriptors,
    ::testing::Values(
        Refusal{"LineEndInTheFace", [](auto& d) { d.info.face = "Im\npact"; }, "the face name holds a line end"},
        Refusal{"LineEndAsALetter", [](auto& d) { d.chars[5].letter = "\n"; },
                "the letter of character 37 holds a line end"},
        Refusal{"QuoteBeforeABlank", [](auto& d) { d.chars[5].letter = "\" x"; }, "quote before a blank"},
        Refusal{"GlyphOutsideTheAtlas", [](auto& d) { d.chars[5].x = d.common.scaleW; }, "outside the 1024 by 512 atlas"},
        Refusal{"CountsThatAreNotTheEntries", [](auto& d) { d.info.charsCount = 94; }, "different info values"},
        Refusal{"ANegativeCode", [](auto& d) { d.chars[5].id = -1; }, "a negative character code"}),
    testing_support::ByCaseName());

}  // namespace
