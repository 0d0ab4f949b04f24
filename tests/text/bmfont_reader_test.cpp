// Reading and writing descriptors in the BMFont text format.
#include "engine/text/bmfont_reader.h"

#include <gtest/gtest.h>

#include "engine/text/bmfont_line.h"
#include "engine/text/bmfont_writer.h"
#include "tests/text/fixture_descriptors.h"

namespace {

TEST(BmfontLine, SplitsQuotedAndBareValuesIncludingAQuoteLetter) {
    auto line = engine::BmfontLine::parse(
        "char id=34 letter=\"\"\" face=\"Noto Sans\" padding=1,2,3,4 x=-3");
    EXPECT_EQ(line.tag(), "char");
    ASSERT_TRUE(line.find("letter"));
    EXPECT_EQ(*line.find("letter"), "\"");
    EXPECT_EQ(*line.find("face"), "Noto Sans");
    EXPECT_EQ(line.integers("padding"), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(line.integer("x"), -3);
    EXPECT_FALSE(line.integer("face"));
    EXPECT_FALSE(line.find("y"));
}

TEST(BmfontReader, ReadsTheRecordAsWritten) {
    const auto d = text_testing::fixtureDescriptor("Telling_84");
    EXPECT_EQ(d.info.face, "Impact");
    EXPECT_EQ(d.info.file, "Impact_84_GRAY.png");
    EXPECT_EQ(d.info.spacing, 2);
    EXPECT_EQ(d.info.charsCount, 9);
    EXPECT_EQ(d.info.kerningsCounts, 3);
    EXPECT_EQ(d.common.lineHeight, 102);
    EXPECT_EQ(d.common.scaleW, 1024);
    ASSERT_EQ(d.chars.size(), 9u);
    EXPECT_EQ(d.chars.back().letter, "space");
    const auto* w = d.glyph(87);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->xoffset, -1);
    EXPECT_EQ(w->xadvance, 68);
    ASSERT_TRUE(d.kerning);
    EXPECT_EQ(d.kerning->at(1), (engine::KerningPair{80, 44, -11}));
}

TEST(BmfontReader, WriteThenReadGivesTheSameRecord) {
    auto d = text_testing::fixtureDescriptor("Telling_84");
    d.chars.push_back({34, 100, 300, 20, 22, 1, 2, 25, 0, 0, "\""});
    d.info.charsCount = 10;
    const auto written = engine::writeBmfont(d);
    ASSERT_EQ(written.error, "");
    auto again = engine::readBmfont(written.text);
    ASSERT_TRUE(again.descriptor) << again.error;
    EXPECT_EQ(*again.descriptor, d);
    EXPECT_EQ(again.descriptor->glyph(34)->letter, "\"");
}

TEST(BmfontReader, AFontWithoutKerningHasNoKerningMember) {
    auto d = text_testing::fixtureDescriptor("Telling_84");
    d.kerning.reset();
    d.info.kerningsCounts = 0;
    auto again = engine::readBmfont(engine::writeBmfont(d).text);
    ASSERT_TRUE(again.descriptor) << again.error;
    EXPECT_FALSE(again.descriptor->kerning);
    EXPECT_EQ(again.descriptor->info.kerningsCounts, 0);
}

TEST(BmfontReader, ACodeWithNoPrintableLetterGetsNoneAndWritesBackEqual) {
    const std::string text =
        "info face=\"T\" size=8\ncommon lineHeight=10 base=8 scaleW=32 scaleH=16 pages=1\n"
        "char id=10 x=2 y=2 width=6 height=8 xoffset=0 yoffset=1 xadvance=7\n"
        "char id=200 x=10 y=2 width=6 height=8 xoffset=0 yoffset=1 xadvance=7\n";
    auto read = engine::readBmfont(text);
    ASSERT_TRUE(read.descriptor) << read.error;
    EXPECT_EQ(read.descriptor->glyph(10)->letter, "");
    EXPECT_EQ(read.descriptor->glyph(200)->letter, "");
    const auto written = engine::writeBmfont(*read.descriptor);
    ASSERT_EQ(written.error, "");
    auto again = engine::readBmfont(written.text);
    ASSERT_TRUE(again.descriptor) << again.error;
    EXPECT_EQ(*again.descriptor, *read.descriptor);
}

TEST(BmfontReader, RefusesDamagedDescriptorsNamingTheLine) {
    const std::string head =
        "info face=\"T\" size=8\ncommon lineHeight=10 base=8 scaleW=32 scaleH=16 pages=1\n";
    const std::string a = "char id=65 x=2 y=2 width=6 height=8 xoffset=0 yoffset=1 xadvance=7\n";
    struct Case {
        std::string text, fragment;
    } cases[] = {
        {head + "char id=65 x=28 y=2 width=6 height=8 xoffset=0 yoffset=1 xadvance=7\n",
         "line 3: character 65 has rectangle (28, 2, 6 by 8) outside the 32 by 16 atlas"},
        {head + "char id=65 x=2 y=10 width=6 height=8 xoffset=0 yoffset=1 xadvance=7\n", "outside"},
        {head + "char id=65 x=-1 y=2 width=6 height=8 xoffset=0 yoffset=1 xadvance=7\n", "outside"},
        {head + "char id=65 x=2 y=2 width=-6 height=8 xoffset=0 yoffset=1 xadvance=7\n", "outside"},
        {head + "char id=65 x=2 y=2 width=6 height=8 xoffset=0 yoffset=1\n", "'xadvance'"},
        {head + "char id=65 x=two y=2 width=6 height=8 xoffset=0 yoffset=1 xadvance=7\n", "'x'"},
        {head + a + a, "character 65 twice"},
        {head + "chars count=2\n" + a, "says 2 but there are 1"},
        {head + a + "kernings count=1\n", "says 1 but there are 0"},
        {head + a + "kerning first=65 second=65\n", "'amount'"},
        {head + "char id=65 x=2 y=2 width=6 height=8 xoffset=0 yoffset=1 xadvance=7 page=1\n", "page"},
        {"info face=\"T\" size=8\ncommon lineHeight=10 base=8 scaleW=0 scaleH=16\n", "positive"},
        {"info face=\"T\" size=8\ncommon lineHeight=10 base=8 scaleW=32 scaleH=16 pages=2\n", "one atlas page"},
        {"info face=\"T\" size=8\n" + a, "before the 'common'"},
        {"common lineHeight=10 base=8 scaleW=32 scaleH=16\n", "no 'info'"},
        {head + "glyph id=1\n", "unknown line 'glyph'"},
        // A later common line changes the atlas the entries must fit.
        {head + a + "common lineHeight=10 base=8 scaleW=4 scaleH=16 pages=1\n",
         "line 3: character 65 has rectangle (2, 2, 6 by 8) outside the 4 by 16 atlas"},
        // Sums past the largest whole number must not wrap into the atlas.
        {head + "char id=65 x=2147483000 y=2 width=1000 height=8 xoffset=0 yoffset=1 xadvance=7\n", "outside"},
        {head + "char id=65 x=2 y=2147483647 width=6 height=1 xoffset=0 yoffset=1 xadvance=7\n", "outside"},
        {"", "no 'info'"},
    };
    for (const auto& c : cases) {
        auto r = engine::readBmfont(c.text);
        EXPECT_FALSE(r.descriptor) << c.text;
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.text << "-> " << r.error;
    }
}

}  // namespace
