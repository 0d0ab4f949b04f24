// The atlas of each baked font holds its glyphs at exactly the descriptor's rectangles:
// something drawn inside every glyph's rectangle, nothing anywhere else.
#include <cairo.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "fonts/descriptor_library.h"
#include "tests/support/test_name.h"

namespace {

struct AtlasFile {
    const char* name;
    const char* suffix;  ///< "" or a density variant such as "@2x"
    int factor;
};
void PrintTo(const AtlasFile& f, std::ostream* out) { *out << f.name << f.suffix << ".png"; }

class BakedAtlas : public ::testing::TestWithParam<AtlasFile> {};

TEST_P(BakedAtlas, HoldsEveryGlyphAtItsRectangleAndNothingElse) {
    const std::string name = GetParam().name;
    const int f = GetParam().factor;
    fonts::DescriptorLibrary library(PELLORIM_RESOURCES);
    std::string error;
    auto d = library.find(name, error);
    ASSERT_TRUE(d) << error;

    cairo_surface_t* s =
        cairo_image_surface_create_from_png((std::string(PELLORIM_RESOURCES) + "/" + name + GetParam().suffix + ".png").c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    EXPECT_EQ(w, d->common.scaleW * f);
    EXPECT_EQ(h, d->common.scaleH * f);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    auto alpha = [&](int x, int y) { return data[y * stride + x * 4 + 3]; };  // little-endian ARGB

    std::vector<bool> covered(static_cast<size_t>(w) * h, false);
    for (const auto& g : d->chars) {
        bool inked = false;
        for (int y = g.y * f; y < (g.y + g.height) * f; ++y)
            for (int x = g.x * f; x < (g.x + g.width) * f; ++x) {
                covered[y * w + x] = true;
                inked = inked || alpha(x, y) > 0;
            }
        if (g.id != 32) {
            EXPECT_TRUE(inked) << "nothing drawn for " << g.letter;
        }
    }
    int stray = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!covered[y * w + x] && alpha(x, y) > 0) ++stray;
    EXPECT_EQ(stray, 0) << "pixels outside every glyph rectangle";
    cairo_surface_destroy(s);
}

INSTANTIATE_TEST_SUITE_P(Fonts, BakedAtlas,
                         ::testing::Values(AtlasFile{"Impact_84", "", 1}, AtlasFile{"Impact_18", "", 1},
                                           AtlasFile{"Impact_84_GRAY", "", 1}, AtlasFile{"Verdana_18", "", 1},
                                           AtlasFile{"Verdana-Bold_14", "", 1},
                                           AtlasFile{"Verdana-Bold_14", "@2x", 2},
                                           AtlasFile{"Verdana-Bold_14", "@4x", 4}),
                         [](const auto& info) {
                             return testing_support::testNameOf(std::string(info.param.name) + " " +
                                                                std::to_string(info.param.factor) + "x");
                         });

TEST(BakedAtlas, PlainGlyphsAreWhite) {
    cairo_surface_t* s =
        cairo_image_surface_create_from_png((std::string(PELLORIM_RESOURCES) + "/Impact_84.png").c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int coloured = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = data + y * stride + x * 4;  // premultiplied B, G, R, A
            if (p[0] != p[3] || p[1] != p[3] || p[2] != p[3]) ++coloured;
        }
    EXPECT_EQ(coloured, 0);
    cairo_surface_destroy(s);
}

}  // namespace
