// The rating counter's arithmetic at and past the ends of its 64-bit range.
#include "menus/rating_counter.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tests/support/test_name.h"

namespace {

struct CounterCase {
    std::string name;
    std::string content;
    std::optional<std::string> rewrite;  ///< nothing: the file is left as it is
    bool prompt = false;
};

void PrintTo(const CounterCase& c, std::ostream* os) { *os << "\"" << c.content << "\""; }

class CounterLimits : public ::testing::TestWithParam<CounterCase> {};

TEST_P(CounterLimits, CountUpWithoutEverWrapping) {
    const auto& c = GetParam();
    const auto decision = pellorim::decideRatingPrompt(c.content);
    EXPECT_EQ(decision.rewrite, c.rewrite);
    EXPECT_EQ(decision.showPrompt, c.prompt);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CounterLimits,
    ::testing::Values(
        CounterCase{"OneBelowTheLargest", "9223372036854775806", "9223372036854775807"},
        CounterCase{"TheLargestStays", "9223372036854775807", std::nullopt},
        CounterCase{"OnePastTheLargestStays", "9223372036854775808", std::nullopt},
        CounterCase{"FarPastTheLargestStays", "99999999999999999999999", std::nullopt},
        CounterCase{"TheSmallestCountsUp", "-9223372036854775808", "-9223372036854775807"},
        CounterCase{"PastTheSmallestCountsUpFromIt", "-99999999999999999999999", "-9223372036854775807"},
        CounterCase{"APlusSignLeads", "+5", "6"}, CounterCase{"TwoSignsAreNoNumber", "+-5", "1"},
        CounterCase{"ASignAloneIsNoNumber", "-", "1"}, CounterCase{"SixPrompts", "6", std::nullopt, true}),
    testing_support::ByCaseName());

}  // namespace
