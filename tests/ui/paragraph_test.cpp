#include "engine/ui/paragraph.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/test_name.h"
#include "tests/ui/ui_fixture.h"

namespace {

using engine::Paragraph;
using engine::ParagraphStyle;
using engine::TextAlign;
using testing_support::HeadlessDriver;

class ParagraphTest : public ui_testing::UiTest {
protected:
    std::shared_ptr<Paragraph> make(const std::string& text, std::size_t width, ParagraphStyle style,
                                     float x, float y) {
        return Paragraph::make(e.stage, e.stage.root(), text, width, style, x, y);
    }
};

const ParagraphStyle kCard{"Verdana-Bold", 12, 1.4f, TextAlign::Center, engine::Color::hex("000000")};

struct LineCase {
    const char* name;
    std::string text;
    std::size_t width;
    ParagraphStyle style;
    float x, y;
    std::vector<float> lineYs;
};
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name << ": " << ::testing::PrintToString(c.text) << " at " << c.width << " in " << c.style.font << " "
         << c.style.size;
}

class LinePositions : public ParagraphTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LinePositions, LineIStandsSizeTimesLineHeightTimesIBelow) {
    const auto& c = GetParam();
    auto p = make(c.text, c.width, c.style, c.x, c.y);
    ASSERT_EQ(p->lines().size(), c.lineYs.size());
    for (size_t i = 0; i < c.lineYs.size(); ++i) {
        const auto& line = *p->lines()[i];
        EXPECT_NEAR(at(line).y, c.lineYs[i], 1e-3) << "line " << i + 1;
        EXPECT_NEAR(at(line).x, c.x, 1e-3);
        EXPECT_EQ(line.align(), c.style.align);
        EXPECT_EQ(line.font(), c.style.font);
        EXPECT_EQ(line.size(), c.style.size);
        EXPECT_EQ(line.color, c.style.color);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LinePositions,
    ::testing::Values(
        LineCase{"ModeCard", "Test your knowledge of movie taglines in a fast paced set number of rounds.", 38,
                 kCard, 160, 258, {274.8f, 291.6f}},
        LineCase{"SurvivalTitle", "PLAY IF YOU DARE", 30, {"Verdana-Bold", 20, 1.4f}, 160, 100, {128}},
        LineCase{"Caption", "CORRECT ANSWER:", 28, {"Impact", 18, 1.4f}, 160, 235, {260.2f}},
        LineCase{"BadgeDescription", "Answer ten questions right in a row without a single miss.", 36,
                 {"Verdana-Bold", 12, 1.4f}, 160, 343, {359.8f, 376.6f}},
        LineCase{"LeftAligned", "A: Some Title", 41, {"Verdana", 14, 1.4f, TextAlign::Left}, 25, 220, {239.6f}}),
    testing_support::ByCaseName{});

TEST_F(ParagraphTest, RightAlignmentIsTakenAsCentred) {
    auto p = make("abc", 10, {"Verdana", 10, 1, TextAlign::Right}, 0, 0);
    EXPECT_EQ(p->lines()[0]->align(), TextAlign::Center);
}

TEST_F(ParagraphTest, CentredBlockSitsOnItsPointWhateverTheLineCount) {
    const ParagraphStyle tagline{"Verdana-Bold", 12, 1.4f, TextAlign::Center, engine::Color::hex("4D4B4B")};
    for (const std::string text : {"Short one.", "A tagline long enough to need two lines here.",
                                   "A tagline so long that it needs three lines of text to hold it all in."}) {
        auto p = make(text, 36, tagline, 0, 0);
        p->placeCenteredOn(162, 94);
        float sum = 0;
        for (const auto& line : p->lines()) {
            EXPECT_NEAR(at(*line).x, 162, 1e-3) << text;
            sum += at(*line).y;
        }
        EXPECT_NEAR(sum / static_cast<float>(p->lines().size()), 94, 1e-3) << text;
        p->removeSelf();
    }
}

TEST_F(ParagraphTest, LeftPlacedBlockHasItsLeftEdgeAtXAndItsMiddleAtY) {
    const ParagraphStyle answer{"Verdana-Bold", 13, 1.2f, TextAlign::Left, engine::Color::hex("4D4B4B")};
    auto one = make("Jaws", 33, answer, 0, 0);
    one->placeLeftMiddleAt(35, 225);
    EXPECT_NEAR(at(*one->lines()[0]).x, 35, 1e-3);
    EXPECT_NEAR(at(*one->lines()[0]).y, 225, 1e-3);

    auto two = make("The Assassination of Jesse James by the Coward Robert Ford", 33, answer, 0, 0);
    two->placeLeftMiddleAt(35, 275);
    ASSERT_EQ(two->lines().size(), 2u);
    for (const auto& line : two->lines()) EXPECT_NEAR(at(*line).x, 35, 1e-3);
    EXPECT_NEAR(at(*two->lines()[0]).y, 275 - 7.8f, 1e-3);
    EXPECT_NEAR(at(*two->lines()[1]).y, 275 + 7.8f, 1e-3);
}

TEST_F(ParagraphTest, BoundsCoverTheWidestLine) {
    auto p = make("aaaa bbbbbbbb", 6, {"Verdana", 10, 1.5f, TextAlign::Left}, 0, 0);
    const auto box = p->bounds();
    EXPECT_FLOAT_EQ(box.left, 0);
    EXPECT_FLOAT_EQ(box.right, p->lines()[1]->width());
    EXPECT_FLOAT_EQ(box.top, 15 - 5);
    EXPECT_FLOAT_EQ(box.bottom, 30 + 5);
}

TEST_F(ParagraphTest, EmptyTextMakesNoLineAndStillPlaces) {
    auto p = make("", 10, kCard, 0, 0);
    EXPECT_TRUE(p->lines().empty());
    p->placeCenteredOn(160, 240);
    EXPECT_FLOAT_EQ(p->x, 160);
    EXPECT_FLOAT_EQ(p->y, 240);
}

TEST_F(ParagraphTest, FadeInRisesFromZeroToOneOverItsTime) {
    auto p = make("Fade me in", 36, kCard, 160, 94);
    engine::Scope scope;
    p->fadeIn(e.tweens, 1000, &scope);
    EXPECT_FLOAT_EQ(p->alpha, 0);
    driver.advanceMs(500);
    EXPECT_GT(p->alpha, 0);
    EXPECT_LT(p->alpha, 1);
    driver.advanceMs(500);
    EXPECT_FLOAT_EQ(p->alpha, 1);
}

TEST_F(ParagraphTest, FadeInStopsWithItsScope) {
    auto p = make("Fade me in", 36, kCard, 160, 94);
    {
        engine::Scope scope;
        p->fadeIn(e.tweens, 1000, &scope);
        driver.advanceMs(200);
    }
    const float stopped = p->alpha;
    driver.advanceMs(1000);
    EXPECT_FLOAT_EQ(p->alpha, stopped);
    EXPECT_LT(p->alpha, 1);
}

}  // namespace
