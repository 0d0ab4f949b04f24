// Effect texts on the engine clock: placement, fly-ins and their completion, wobble,
// pulse, and deletion. The clock moves in exact 10 ms frames so the times are exact.
#include "engine/text/effect_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "fonts/descriptor_library.h"
#include "tests/support/captured_console.h"

namespace {

const char* kVerdanaCharacters =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz'*@():,$.!-%+?;#/_&";

class EffectTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        console.capture(false);
        ASSERT_TRUE(charsets.registerFromDescriptor("Impact_84_GRAY", "Impact_84"));
        ASSERT_TRUE(charsets.registerFromDeviceFont("Verdana-Bold", "Verdana-Bold", 14, kVerdanaCharacters));
    }
    /// Runs the clock on to `ms` after the test's start.
    void runTo(double ms) {
        while (engine.now() + 1e-9 < ms) engine.step(10);
    }
    engine::EffectTextStyle points() {
        engine::EffectTextStyle s;
        s.charset = "Impact_84_GRAY";
        s.x = 160;
        s.y = 300;
        s.lineSpacing = -4;
        s.scale = 0.5f;
        return s;
    }
    engine::EffectTextStyle reveal() {
        engine::EffectTextStyle s;
        s.charset = "Verdana-Bold";
        s.x = 161;
        s.y = 278;
        s.origin = engine::TextOrigin::TopCenter;
        s.charSpacing = -2;
        s.lineSpacing = -6;
        s.wrapWidth = 265;
        return s;
    }
    static engine::FlyIn revealFlyIn() {
        engine::FlyIn f;
        f.delayMs = 700;
        f.staggerMs = 40;
        f.durationMs = 500;
        f.easing = engine::Easing::OutQuad;
        f.fromScale = 4;
        f.fromY = -240;  // half a 480-unit screen above the origin
        return f;
    }
    static engine::Point at(const engine::DisplayObject& o) { return o.contentTransform().apply({0, 0}); }
    static float scaleOf(const engine::DisplayObject& o) { return o.contentTransform().a; }
    int visibleCount(const engine::EffectText& t) {
        int n = 0;
        for (const auto& c : t.characters()) n += c->effectivelyVisible() ? 1 : 0;
        return n;
    }

    testing_support::CapturedConsole console;
    engine::Engine engine{engine::EngineConfig{}, console};
    fonts::DescriptorLibrary library{PELLORIM_RESOURCES};
    engine::CharsetRegistry charsets{library, console};
    engine::Group& root = engine.stage.root();
    std::unique_ptr<engine::SceneKit> kit = engine.makeKit();
};

TEST_F(EffectTextTest, ASingleLinePlacedByItsCentreShowsAtlasFramesAroundItsPosition) {
    engine::EffectText text(*kit, charsets, root, points(), "200");
    const auto chars = text.characters();
    ASSERT_EQ(chars.size(), 3u);
    const auto set = charsets.find("Impact_84_GRAY");
    const auto* zero = set->find(U'0');
    EXPECT_EQ(chars[1]->file(), "Impact_84.png");
    ASSERT_TRUE(chars[1]->source);
    EXPECT_EQ(chars[1]->source->w, set->frameRect(zero->frame)->w);
    const float width = text.layout().width;
    EXPECT_FLOAT_EQ(width, 2 * zero->advance + set->find(U'2')->advance);
    // The left edge of "2" is half the width left of x; "0" stands its offset below y.
    EXPECT_NEAR(at(*chars[0]).x - 0.5f * chars[0]->width / 2, 160 - 0.5f * width / 2, 1e-3);
    EXPECT_NEAR(at(*chars[1]).y, 300 + 0.5f * zero->verticalOffset, 1e-3);
    EXPECT_FLOAT_EQ(scaleOf(*chars[1]), 0.5f);
}

TEST_F(EffectTextTest, ARevealBreaksIntoCentredLinesBelowItsTopCentre) {
    engine::EffectText text(*kit, charsets, root, reveal(),
                            "The Lord of the Rings: The Return of the King");
    const auto& l = text.layout();
    ASSERT_GE(l.lineWidths.size(), 2u);
    for (float w : l.lineWidths) EXPECT_LE(w, 265);
    const auto set = charsets.find("Verdana-Bold");
    const auto chars = text.characters();
    // The first line's top lies at y: its tallest possible image would start there.
    EXPECT_NEAR(at(*chars[0]).y - set->find(U'T')->verticalOffset, 278 + set->lineHeight / 2, 1e-3);
    const auto& last = l.glyphs.back();
    EXPECT_EQ(last.line, static_cast<int>(l.lineWidths.size()) - 1);
    EXPECT_NEAR(l.glyphs.front().left, (l.width - l.lineWidths[0]) / 2, 1e-3);
}

TEST_F(EffectTextTest, ARevealFlyInCompletesAfter700Plus40PerCharacterPlus500) {
    // 15 characters once the blanks are left out: the report comes at 1800 ms.
    engine::EffectText text(*kit, charsets, root, reveal(), "Back to the Future");
    ASSERT_EQ(text.characters().size(), 15u);
    int reports = 0;
    text.flyIn(revealFlyIn(), [&] { ++reports; });
    EXPECT_EQ(visibleCount(text), 0) << "every character hidden at the start";
    runTo(690);
    EXPECT_EQ(visibleCount(text), 0);
    runTo(700);
    EXPECT_EQ(visibleCount(text), 1);
    const auto first = text.characters()[0];
    EXPECT_NEAR(at(*first).y, 278 - 240, 1e-3) << "starts half the screen height above the top";
    EXPECT_FLOAT_EQ(scaleOf(*first), 4);
    runTo(1250);
    EXPECT_EQ(visibleCount(text), 14);
    runTo(1260);  // 700 + 40 x 14
    EXPECT_EQ(visibleCount(text), 15);
    runTo(1790);
    EXPECT_EQ(reports, 0);
    runTo(1800);
    EXPECT_EQ(reports, 1);
    runTo(3000);
    EXPECT_EQ(reports, 1) << "reported once";
}

TEST_F(EffectTextTest, LetterByLetterFlightsStartFortyMillisecondsApartAndEaseOut) {
    engine::EffectText text(*kit, charsets, root, points(), "+150");
    engine::FlyIn f;
    f.staggerMs = 40;
    f.durationMs = 500;
    f.easing = engine::Easing::OutQuad;
    f.fromScale = 4;
    f.fromY = -240;
    text.flyIn(f);
    const auto chars = text.characters();
    const auto home = at(*chars[2]);
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_TRUE(chars[0]->isVisible) << "the first sets off with the call";
    EXPECT_FALSE(chars[1]->isVisible);
    runTo(40);
    EXPECT_TRUE(chars[1]->isVisible);
    EXPECT_FALSE(chars[2]->isVisible);
    runTo(80);
    EXPECT_TRUE(chars[2]->isVisible);
    EXPECT_FALSE(chars[3]->isVisible);
    runTo(80 + 250);  // halfway through the third flight: 3/4 of the way on the curve
    EXPECT_NEAR(chars[2]->xScale, 4 - 3 * 0.75f, 1e-4);
    EXPECT_NEAR(at(*chars[2]).x, home.x, 1e-3) << "the horizontal place never changes";
    runTo(80 + 500);
    EXPECT_FLOAT_EQ(chars[2]->xScale, 1);
    EXPECT_NEAR(at(*chars[2]).y, home.y, 1e-3);
    EXPECT_NEAR(home.y, 300 + 0.5f * charsets.find("Impact_84_GRAY")->find(U'5')->verticalOffset, 1e-3);
}

TEST_F(EffectTextTest, AWholeTextFlyInStaysHiddenThenGrowsAboutItsOrigin) {
    engine::EffectText text(*kit, charsets, root, points(), " x 2");
    engine::FlyIn f;
    f.mode = engine::FlyIn::Mode::Whole;
    f.delayMs = 1500;
    f.fromScale = 0.1f / 0.5f;
    bool done = false;
    text.flyIn(f, [&] { done = true; });
    runTo(1490);
    EXPECT_EQ(visibleCount(text), 0);
    runTo(1500);
    EXPECT_EQ(visibleCount(text), 2);
    EXPECT_NEAR(scaleOf(*text.characters()[0]), 0.1f, 1e-5);
    runTo(2000);
    EXPECT_NEAR(scaleOf(*text.characters()[0]), 0.5f, 1e-5);
    EXPECT_TRUE(done);
}

TEST_F(EffectTextTest, WobbleTurnsEachDrawnCharacterOnTheClock) {
    engine::EffectText text(*kit, charsets, root, points(), " x 2");
    text.wobble();
    runTo(1230);
    const auto chars = text.characters();
    ASSERT_EQ(chars.size(), 2u);  // blanks are not drawn and not counted
    EXPECT_NEAR(chars[0]->rotation, 15 * std::sin(1230 / 300.0 + 1), 1e-3);
    EXPECT_NEAR(chars[1]->rotation, 15 * std::sin(1230 / 300.0 + 2), 1e-3);
}

TEST_F(EffectTextTest, PulseSwingsTheWholeScaleAndCombinesWithTheGamesTweens) {
    engine::EffectText text(*kit, charsets, root, points(), "+240");
    text.pulse();
    runTo(470);
    const auto c = text.characters()[0];
    EXPECT_NEAR(scaleOf(*c), 0.5f + 0.15f * std::sin(470 / 300.0), 1e-5);
    // The count-up changes the digits in place; the pulse goes on with them.
    text.setText("+246");
    runTo(600);
    EXPECT_NEAR(scaleOf(*text.characters()[3]), 0.5f + 0.15f * std::sin(600 / 300.0), 1e-5);
    EXPECT_TRUE(text.characters()[3]->isVisible);
    // A fly-out of the text's group ends small, turned and transparent despite the pulse.
    engine::TweenSpec out;
    out.time = 800;
    out.xScale = out.yScale = 0.01f;
    out.rotation = -360;
    out.alpha = 0;
    engine.tweens.to(text.group(), out);
    runTo(1400);
    EXPECT_LT(std::fabs(scaleOf(*text.characters()[0])), 0.02f);
    EXPECT_FLOAT_EQ(text.group()->rotation, -360);
    EXPECT_FLOAT_EQ(text.characters()[0]->effectiveAlpha(), 0);
}

TEST_F(EffectTextTest, DeleteEndsFlyInsAnimationsAndTheCompletionReport) {
    auto text = std::make_unique<engine::EffectText>(*kit, charsets, root, reveal(), "Jaws");
    int reports = 0;
    text->flyIn(revealFlyIn(), [&] { ++reports; });
    text->wobble();
    text->pulse();
    runTo(800);
    const auto listeners = engine.frameListeners.count();
    text->remove();
    EXPECT_EQ(root.numChildren(), 0u);
    EXPECT_EQ(engine.frameListeners.count(), listeners - 1);
    EXPECT_TRUE(text->characters().empty());
    text->setText("Alien");
    text->flyIn(revealFlyIn(), [&] { ++reports; });
    runTo(5000);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(root.numChildren(), 0u);
    text.reset();  // destroying a deleted text is harmless
    runTo(5100);
}

TEST_F(EffectTextTest, TheEndOfItsOwnerOrOfItsParentEndsTheTextToo) {
    int reports = 0;
    auto scene = kit->child();
    engine::EffectText owned(*scene, charsets, root, reveal(), "Jaws");
    owned.flyIn(revealFlyIn(), [&] { ++reports; });
    auto sceneGroup = engine.stage.newGroup(root);
    engine::EffectText orphan(*kit, charsets, *sceneGroup, reveal(), "Heat");
    orphan.flyIn(revealFlyIn(), [&] { ++reports; });
    runTo(100);
    scene->end();
    EXPECT_TRUE(owned.removed());
    sceneGroup->removeSelf();
    sceneGroup.reset();
    runTo(3000);
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(orphan.removed());
}

TEST_F(EffectTextTest, AMissingCharacterSetDrawsNothingAndSaysSoOnce) {
    auto style = points();
    style.charset = "Nowhere";
    engine::EffectText text(*kit, charsets, root, style, "+100");
    text.setText("+110");
    EXPECT_TRUE(text.characters().empty());
    int said = 0;
    for (const auto& line : console.captured()) said += line.find("'Nowhere'") != std::string::npos;
    EXPECT_EQ(said, 1);
    bool done = false;
    text.flyIn(revealFlyIn(), [&] { done = true; });
    runTo(1200);
    EXPECT_TRUE(done) << "an empty fly-in still reports, after its delay and duration";
}

TEST_F(EffectTextTest, CharactersTheSetLacksAreLeftOutAndTheRestDrawn) {
    engine::EffectText text(*kit, charsets, root, reveal(), "Am\xC3\xA9lie \"Z\"");
    EXPECT_EQ(text.characters().size(), 6u);  // A m l i e Z
    engine::EffectText plain(*kit, charsets, root, reveal(), "Amlie Z");
    EXPECT_FLOAT_EQ(text.layout().width, plain.layout().width);
}

}  // namespace
