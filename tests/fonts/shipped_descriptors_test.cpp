// The baked descriptors in the resource folder: the values every one must hold, and the
// relations between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

#include "fonts/descriptor_library.h"
#include "tests/support/test_name.h"

namespace {

struct Expected {
    const char* name;
    const char* face;
    int size, lineHeight, base, scaleW, scaleH;
    const char* file;
    int kernings, kernMin, kernMax;
};
void PrintTo(const Expected& e, std::ostream* out) { *out << e.name; }

const Expected kShipped[] = {
    {"Impact_84", "Impact", 84, 102, 85, 1024, 512, "Impact_84_GRAY.png", 163, -11, 3},
    {"Impact_18", "Impact", 18, 22, 18, 256, 128, "Impact_18.png", 49, -2, 1},
    {"Impact_84_GRAY", "Impact", 84, 102, 85, 1024, 512, "Impact_84_GRAY.png", 163, -11, 3},
    {"Verdana_18", "Verdana-Bold", 14, 17, 14, 128, 128, "Verdana_18.png", 0, 0, 0},
};

class ShippedDescriptor : public ::testing::TestWithParam<Expected> {
protected:
    fonts::DescriptorLibrary library{PELLORIM_RESOURCES};
    std::shared_ptr<const engine::FontDescriptor> load(const std::string& name) {
        std::string error;
        auto d = library.find(name, error);
        EXPECT_TRUE(d) << error;
        return d;
    }
};

TEST_P(ShippedDescriptor, HoldsTheStatedInfoAndCommonValues) {
    const Expected& e = GetParam();
    auto d = load(e.name);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->info.face, e.face);
    EXPECT_EQ(d->info.file, e.file);
    EXPECT_EQ(d->info.size, e.size);
    EXPECT_EQ(d->info.bold, 0);
    EXPECT_EQ(d->info.italic, 0);
    EXPECT_EQ(d->info.charset, "");
    EXPECT_EQ(d->info.unicode, 0);
    EXPECT_EQ(d->info.stretchH, 100);
    EXPECT_EQ(d->info.smooth, 1);
    EXPECT_EQ(d->info.aa, 1);
    EXPECT_EQ(d->info.padding, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(d->info.spacing, 2);
    EXPECT_EQ(d->info.charsCount, 95);
    EXPECT_EQ(d->info.kerningsCounts, e.kernings);
    EXPECT_EQ(d->common.lineHeight, e.lineHeight);
    EXPECT_EQ(d->common.base, e.base);
    EXPECT_EQ(d->common.scaleW, e.scaleW);
    EXPECT_EQ(d->common.scaleH, e.scaleH);
    EXPECT_EQ(d->common.pages, 1);
    EXPECT_EQ(d->common.packed, 0);
}

TEST_P(ShippedDescriptor, ListsCodes32To126TallestFirstWithTheSpaceLast) {
    auto d = load(GetParam().name);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->chars.size(), 95u);
    std::set<int> ids;
    for (size_t i = 0; i < d->chars.size(); ++i) {
        const auto& g = d->chars[i];
        ids.insert(g.id);
        EXPECT_EQ(g.page, 0);
        EXPECT_EQ(g.chnl, 0);
        EXPECT_EQ(g.letter, engine::letterFor(g.id));
        if (g.id == 32) {
            EXPECT_EQ(i, 94u) << "the space comes last";
            EXPECT_EQ(g.width, 0);
            EXPECT_EQ(g.height, 0);
            EXPECT_GT(g.xadvance, 0);
        } else {
            EXPECT_GT(g.width, 0) << g.letter;
            EXPECT_GT(g.height, 0) << g.letter;
        }
        if (i > 0 && g.id != 32) {
            EXPECT_LE(g.height, d->chars[i - 1].height) << g.letter;
        }
    }
    EXPECT_EQ(ids.size(), 95u);
    EXPECT_EQ(*ids.begin(), 32);
    EXPECT_EQ(*ids.rbegin(), 126);
}

TEST_P(ShippedDescriptor, PacksRowsFromTwoTwoWithAGapOfTwo) {
    auto d = load(GetParam().name);
    ASSERT_TRUE(d);
    int x = 2, y = 2, rowHeight = 0;
    for (const auto& g : d->chars) {
        if (g.x != x) {  // a new row
            EXPECT_EQ(g.x, 2) << g.letter;
            EXPECT_GT(x + g.width, d->common.scaleW) << g.letter << " started a row too early";
            y += rowHeight + 2;
            rowHeight = 0;
        }
        EXPECT_EQ(g.y, y) << g.letter;
        EXPECT_LE(g.x + g.width, d->common.scaleW);
        EXPECT_LE(g.y + g.height, d->common.scaleH);
        x = g.x + g.width + 2;
        rowHeight = std::max(rowHeight, g.height);
    }
}

TEST_P(ShippedDescriptor, PlacesImagesByTheirCentreSoFlatLettersStandOnTheBaseline) {
    auto d = load(GetParam().name);
    ASSERT_TRUE(d);
    // The shadowed cut reaches 1 pixel of outline and 4 of shadow below the letter.
    const int shadow = std::string(GetParam().name) == "Impact_84_GRAY" ? 5 : 0;
    for (int code : {'H', 'x', 'E'}) {
        const auto* g = d->glyph(code);
        ASSERT_TRUE(g);
        const int top = g->yoffset - g->height / 2;
        EXPECT_EQ(top + g->height - shadow, d->common.base) << static_cast<char>(code);
    }
    EXPECT_EQ(d->glyph(32)->yoffset, d->common.lineHeight / 2);
}

TEST_P(ShippedDescriptor, KeepsKerningWithinTheStatedAmounts) {
    const Expected& e = GetParam();
    auto d = load(e.name);
    ASSERT_TRUE(d);
    if (e.kernings == 0) {
        EXPECT_FALSE(d->kerning.has_value());
        return;
    }
    ASSERT_TRUE(d->kerning.has_value());
    ASSERT_EQ(d->kerning->size(), static_cast<size_t>(e.kernings));
    std::set<std::pair<int, int>> pairs;
    for (const auto& k : *d->kerning) {
        EXPECT_NE(k.amount, 0);
        EXPECT_GE(k.amount, e.kernMin);
        EXPECT_LE(k.amount, e.kernMax);
        EXPECT_TRUE(d->glyph(k.first) && d->glyph(k.second));
        pairs.insert({k.first, k.second});
    }
    EXPECT_EQ(pairs.size(), d->kerning->size()) << "a pair listed twice";
}

INSTANTIATE_TEST_SUITE_P(Fonts, ShippedDescriptor, ::testing::ValuesIn(kShipped),
                         testing_support::ByCaseName{});

class ShippedRelations : public ::testing::Test {
protected:
    fonts::DescriptorLibrary library{PELLORIM_RESOURCES};
    std::string error;
};

TEST_F(ShippedRelations, SmallImpactKernsOnlyPairsOfTheLargeOne) {
    auto big = library.find("Impact_84", error), small = library.find("Impact_18", error);
    ASSERT_TRUE(big && small) << error;
    std::set<std::pair<int, int>> bigPairs;
    for (const auto& k : *big->kerning) bigPairs.insert({k.first, k.second});
    for (const auto& k : *small->kerning)
        EXPECT_TRUE(bigPairs.count({k.first, k.second})) << k.first << "," << k.second;
}

TEST_F(ShippedRelations, GrayImpactHasLargerRectanglesAndTheSameAdvancesAndPairs) {
    auto plain = library.find("Impact_84", error), gray = library.find("Impact_84_GRAY", error);
    ASSERT_TRUE(plain && gray) << error;
    EXPECT_EQ(gray->kerning, plain->kerning);
    for (const auto& g : gray->chars) {
        const auto* p = plain->glyph(g.id);
        ASSERT_TRUE(p);
        EXPECT_EQ(g.xadvance, p->xadvance) << g.letter;
        if (g.id == 32) continue;
        EXPECT_GE(g.width - p->width, 2) << g.letter;
        EXPECT_LE(g.width - p->width, 3) << g.letter;
        EXPECT_GE(g.height - p->height, 5) << g.letter;
        EXPECT_LE(g.height - p->height, 6) << g.letter;
        EXPECT_GE(p->xoffset - g.xoffset, 1) << g.letter;
        EXPECT_LE(p->xoffset - g.xoffset, 2) << g.letter;
        EXPECT_EQ(g.yoffset - p->yoffset, 2) << g.letter;
    }
}

}  // namespace
