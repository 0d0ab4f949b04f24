/*
 * Checks the decision behind the how-to-play switch apart from any screen: a file's content goes
 * in, and out comes either a flip, with its event, image and new content, or nothing. A table
 * feeds one parameterized test, which compares the parts of the flip one by one.
 */
#include "quiz/how_to_play_flag.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct FlipCase {
    const char* name;
    std::optional<std::string> content;
    // Empty means the switch must do nothing, which is not the same as a flip with empty fields.
    std::optional<pellorim::HowToPlayFlip> flip;
};
void PrintTo(const FlipCase& c, std::ostream* out) {
    *out << "howToPlay.txt " << (c.content ? "holding " + ::testing::PrintToString(*c.content) : "unreadable");
}

class SwitchFlip : public ::testing::TestWithParam<FlipCase> {};

TEST_P(SwitchFlip, DecidesByTheFilesExactContent) {
    const auto& c = GetParam();
    const auto flip = pellorim::howToPlayFlip(c.content);
    // Asserting equal presence first makes the dereferences below valid: past the return both
    // optionals hold a value, and the cases without a flip end there.
    ASSERT_EQ(flip.has_value(), c.flip.has_value());
    if (!flip) return;
    EXPECT_EQ(flip->event, c.flip->event);
    EXPECT_EQ(flip->image, c.flip->image);
    EXPECT_EQ(flip->content, c.flip->content);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, SwitchFlip,
    ::testing::Values(FlipCase{"One", "1", pellorim::HowToPlayFlip{"Turn howToPlay Off", "howToButtonOff.png", "0"}},
                      FlipCase{"Zero", "0", pellorim::HowToPlayFlip{"Press howToPlay On", "howToButton.png", "1"}},
                      // Content the game did not write is left alone: no event, no image, no write.
                      FlipCase{"Other", "abc", std::nullopt}, FlipCase{"OneWithLineEnd", "1\n", std::nullopt},
                      FlipCase{"Empty", "", std::nullopt}, FlipCase{"Unreadable", std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
