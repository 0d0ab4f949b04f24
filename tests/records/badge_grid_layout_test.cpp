#include <gtest/gtest.h>

#include <ostream>

#include "records/badge_grid_layout.h"

namespace {

using pellorim::Place;

TEST(BadgeGridLayout, PutsTheBadgesRowByRowWithCaptionsBeneath) {
    EXPECT_EQ(pellorim::badgeIconPlace(3), (Place{63, 85}));
    EXPECT_EQ(pellorim::badgeIconPlace(5), (Place{257, 85}));
    EXPECT_EQ(pellorim::badgeIconPlace(7), (Place{160, 165}));
    EXPECT_EQ(pellorim::badgeIconPlace(12), (Place{63, 325}));
    EXPECT_EQ(pellorim::badgeIconPlace(14), (Place{257, 325}));
    EXPECT_EQ(pellorim::badgeCaptionPlace(3), (Place{63, 118}));
    EXPECT_EQ(pellorim::badgeCaptionPlace(14), (Place{257, 358}));
    EXPECT_EQ(pellorim::badgeIconId(3), "icon");
    EXPECT_EQ(pellorim::badgeIconId(4), "icon2");
    EXPECT_EQ(pellorim::badgeIconId(14), "icon12");
}

struct BounceCase {
    float scale;
    float titleY, descriptionY, statusY;
};
std::ostream& operator<<(std::ostream& os, const BounceCase& c) { return os << c.scale; }

class BounceY : public ::testing::TestWithParam<BounceCase> {};
TEST_P(BounceY, KeepsTheTextsOnTheFrame) {
    const auto& c = GetParam();
    EXPECT_EQ(pellorim::bounceY(pellorim::kTitleY, c.scale), c.titleY);
    EXPECT_EQ(pellorim::bounceY(pellorim::kDescriptionY, c.scale), c.descriptionY);
    EXPECT_EQ(pellorim::bounceY(pellorim::kStatusY, c.scale), c.statusY);
}
INSTANTIATE_TEST_SUITE_P(Steps, BounceY,
                         ::testing::Values(BounceCase{1.0f, 110, 343, 396}, BounceCase{0.8f, 136, 322, 365},
                                           BounceCase{0.9f, 123, 333, 380}, BounceCase{0.1f, 227, 250, 256}),
                         [](const auto& info) {
                             return "Scale" + std::to_string(static_cast<int>(info.param.scale * 100 + 0.5f));
                         });

}  // namespace
