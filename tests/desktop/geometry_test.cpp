// Letterbox, window size, artwork variants and resource folders: the arithmetic that
// decides where everything lands on the desktop.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/sdl/artwork_variant.h"
#include "engine/sdl/letterbox.h"
#include "engine/sdl/resource_locator.h"
#include "engine/sdl/window_size.h"

namespace {

using engine::sdl::Letterbox;

struct LetterboxCase {
    int width, height;
    float scale, originX, originY, visibleWidth, visibleHeight;
};

std::ostream& operator<<(std::ostream& os, const LetterboxCase& c) { return os << c.width << "x" << c.height; }

class LetterboxFit : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxFit, ScalesUniformlyAndCentresWithVisibleMargins) {
    const auto& c = GetParam();
    const auto box = Letterbox::fit(c.width, c.height);
    EXPECT_FLOAT_EQ(box.pixelsPerUnit, c.scale);
    EXPECT_NEAR(box.originX, c.originX, 1e-3);
    EXPECT_NEAR(box.originY, c.originY, 1e-3);
    EXPECT_NEAR(320 - 2 * box.originX, c.visibleWidth, 1e-3);
    EXPECT_NEAR(480 - 2 * box.originY, c.visibleHeight, 1e-3);
    // The visible screen's corners are the drawable's corners.
    const auto topLeft = box.toContent(0, 0);
    const auto bottomRight = box.toContent(static_cast<float>(c.width), static_cast<float>(c.height));
    EXPECT_NEAR(topLeft.x, box.originX, 1e-3);
    EXPECT_NEAR(topLeft.y, box.originY, 1e-3);
    EXPECT_NEAR(bottomRight.x, 320 - box.originX, 1e-3);
    EXPECT_NEAR(bottomRight.y, 480 - box.originY, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    WindowShapes, LetterboxFit,
    ::testing::Values(LetterboxCase{320, 480, 1, 0, 0, 320, 480},       // the content area itself
                      LetterboxCase{640, 960, 2, 0, 0, 320, 480},       // first start, 2:3
                      LetterboxCase{960, 480, 1, -320, 0, 960, 480},    // wide: side margins
                      LetterboxCase{600, 600, 1.25, -80, 0, 480, 480},  // square: side margins
                      LetterboxCase{400, 900, 1.25, 0, -120, 320, 720}, // tall: top and bottom
                      LetterboxCase{1280, 960, 2, -160, 0, 640, 480},   // high-DPI drawable
                      LetterboxCase{768, 1024, 2.133333f, -20, 0, 360, 480},  // tablet
                      LetterboxCase{1536, 2048, 4.266667f, -20, 0, 360, 480}),
    [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

TEST(Letterbox, DrawableWithoutAreaKeepsScaleOne) {
    for (auto [w, h] : {std::pair{0, 0}, {0, 480}, {-5, 100}}) {
        const auto box = Letterbox::fit(w, h);
        EXPECT_FLOAT_EQ(box.pixelsPerUnit, 1);
        EXPECT_FLOAT_EQ(box.originX, 0);
    }
}

TEST(Letterbox, ContentToDeviceInvertsToContent) {
    const auto box = Letterbox::fit(1000, 700);
    const auto d = box.contentToDevice().apply({10, 20});
    const auto back = box.toContent(d.x, d.y);
    EXPECT_NEAR(back.x, 10, 1e-3);
    EXPECT_NEAR(back.y, 20, 1e-3);
}

TEST(WindowSize, LargestTwoByThreeThatFitsAtMostTwiceTheContent) {
    struct Case {
        int usableW, usableH;
        engine::sdl::WindowSize expected;
    };
    for (const auto& c : {Case{1920, 1040, {640, 960}}, Case{1280, 1024, {640, 960}},
                          Case{3840, 2160, {640, 960}}, Case{1366, 728, {484, 726}},
                          Case{800, 600, {400, 600}}, Case{300, 200, {132, 198}}, Case{1, 1, {2, 3}}}) {
        const auto got = engine::sdl::initialWindowSize(c.usableW, c.usableH);
        EXPECT_EQ(got, c.expected) << c.usableW << "x" << c.usableH;
        EXPECT_EQ(got.width * 3, got.height * 2) << "exactly 2:3";
    }
    // Without the cap the usable height alone decides.
    EXPECT_EQ(engine::sdl::initialWindowSize(1920, 1040, 4000), (engine::sdl::WindowSize{692, 1038}));
}

TEST(WindowSize, ParsesWidthByHeightAndRejectsTheRest) {
    EXPECT_EQ(engine::sdl::parseWindowSize("480x720"), (engine::sdl::WindowSize{480, 720}));
    EXPECT_EQ(engine::sdl::parseWindowSize("960X480"), (engine::sdl::WindowSize{960, 480}));
    for (const char* bad : {"", "480", "x720", "480x", "0x100", "-3x4", "12x34x5", "axb", "480 x 720", "99999x10"})
        EXPECT_FALSE(engine::sdl::parseWindowSize(bad).has_value()) << bad;
}

TEST(WindowSize, AnAskedSizeIsCutToTheUsableArea) {
    struct Case {
        engine::sdl::WindowSize asked;
        int usableW, usableH;
        engine::sdl::WindowSize expected;
    };
    for (const auto& c : {Case{{16384, 16384}, 1280, 1024, {1280, 1024}}, Case{{480, 720}, 1280, 1024, {480, 720}},
                          Case{{2000, 700}, 1280, 1024, {1280, 700}}, Case{{700, 2000}, 1280, 1024, {700, 1024}},
                          Case{{1280, 1024}, 1280, 1024, {1280, 1024}}, Case{{4000, 4000}, 0, 0, {4000, 4000}}})
        EXPECT_EQ(engine::sdl::fitWindowSize(c.asked, c.usableW, c.usableH), c.expected)
            << engine::sdl::describe(c.asked) << " in " << c.usableW << "x" << c.usableH;
}

TEST(ArtworkVariant, ThresholdsAtOnePointEightAndFour) {
    struct Case {
        float scale;
        const char* best;
        size_t count;
    };
    for (const auto& c : {Case{1.0f, "", 1}, Case{1.79f, "", 1}, Case{1.8f, "@2x", 2}, Case{576.0f / 320, "@2x", 2},
                          Case{3.99f, "@2x", 2}, Case{4.0f, "@4x", 3}, Case{1920.0f / 480, "@4x", 3},
                          Case{6.0f, "@4x", 3}}) {
        const auto v = engine::sdl::variantsFor(c.scale);
        ASSERT_EQ(v.size(), c.count) << c.scale;
        EXPECT_EQ(v.front().suffix, c.best) << c.scale;
        EXPECT_EQ(v.back().suffix, "") << "the plain file is the last resort";
        EXPECT_EQ(v.back().factor, 1);
    }
    EXPECT_EQ(engine::sdl::variantsFor(4).front().factor, 4);
    EXPECT_EQ(engine::sdl::variantsFor(2).front().factor, 2);
}

TEST(ArtworkVariant, SuffixGoesBeforeTheExtension) {
    using engine::sdl::variantFileName;
    EXPECT_EQ(variantFileName("PlayButton.png", "@2x"), "PlayButton@2x.png");
    EXPECT_EQ(variantFileName("PlayButton.png", ""), "PlayButton.png");
    EXPECT_EQ(variantFileName("a.b.png", "@4x"), "a.b@4x.png");
    EXPECT_EQ(variantFileName("dir.d/picture", "@2x"), "dir.d/picture@2x");
    EXPECT_EQ(variantFileName("noext", "@2x"), "noext@2x");
}

TEST(ResourceLocator, NextToTheBinaryThenBuildTreeThenInstallPrefix) {
    using engine::sdl::findResourceFolder;
    const std::filesystem::path base = "/opt/game/bin/";
    std::vector<std::filesystem::path> asked;
    auto none = [&](const std::filesystem::path& p) {
        asked.push_back(p);
        return false;
    };
    EXPECT_TRUE(findResourceFolder(base, none).empty());
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], "/opt/game/bin/resources");
    EXPECT_EQ(asked[1], "/opt/game/resources");
    EXPECT_EQ(asked[2], "/opt/game/share/pellorim");

    auto only = [](std::filesystem::path want) {
        return [want](const std::filesystem::path& p) { return p == want; };
    };
    EXPECT_EQ(findResourceFolder("/w/build/app/", only("/w/build/resources")), "/w/build/resources");
    EXPECT_EQ(findResourceFolder("/usr/bin", only("/usr/share/pellorim")), "/usr/share/pellorim");
    EXPECT_EQ(findResourceFolder("/usr/bin", [](const auto&) { return true; }), "/usr/bin/resources");
}

}  // namespace
