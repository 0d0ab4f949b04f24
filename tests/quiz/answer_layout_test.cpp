#include "quiz/answer_layout.h"

#include <gtest/gtest.h>

#include <ostream>

#include "quiz/right_slot.h"

namespace {

struct LayoutCase {
    int rightSlot;
    std::array<float, 4> ys;  ///< right title, first, second, third decoy
};
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << "right title in slot " << c.rightSlot; }

class AnswerLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(AnswerLayout, PutsTheRightTitleInItsSlotAndTheDecoysFromTheTopDown) {
    const auto& c = GetParam();
    const auto slots = pellorim::slotsByAnswer(c.rightSlot);
    const auto answers = pellorim::answersBySlot(c.rightSlot);
    for (int answer = 0; answer < 4; ++answer) {
        EXPECT_EQ(pellorim::slotY(slots[answer]), c.ys[answer]) << "answer " << answer;
        EXPECT_EQ(answers[slots[answer] - 1], answer);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySlot, AnswerLayout,
                         ::testing::Values(LayoutCase{1, {225, 275, 325, 375}}, LayoutCase{2, {275, 225, 325, 375}},
                                           LayoutCase{3, {325, 225, 275, 375}}, LayoutCase{4, {375, 225, 275, 325}}),
                         [](const auto& info) { return "RightSlot" + std::to_string(info.param.rightSlot); });

TEST(RightSlot, OneSecondAlwaysGivesTheSameSlotAndTheSlotsAreEquallyLikely) {
    std::array<int, 4> counts{};
    constexpr int kSeeds = 40000;
    for (std::int64_t second = 1700000000; second < 1700000000 + kSeeds; ++second) {
        const int slot = pellorim::drawRightSlot(second);
        ASSERT_GE(slot, 1);
        ASSERT_LE(slot, 4);
        ASSERT_EQ(pellorim::drawRightSlot(second), slot);
        ++counts[slot - 1];
    }
    // Ten thousand each with a spread of about a hundred: four hundred off would be a fault.
    for (int c : counts) EXPECT_NEAR(c, kSeeds / 4, 400);
}

TEST(RightSlot, NeighbouringSecondsDoNotFollowAPattern) {
    // A generator whose first draw were kept would lean on the seed; after the discarded
    // draw, consecutive seconds land in every slot with no two slots locked together.
    int same = 0;
    for (std::int64_t second = 0; second < 4000; ++second)
        same += pellorim::drawRightSlot(second) == pellorim::drawRightSlot(second + 1);
    EXPECT_NEAR(same, 1000, 150);
}

}  // namespace
