#include "engine/tween/easing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "tests/support/test_name.h"

namespace {

struct EasingCase {
    engine::Easing easing;
    double t, expected;
};

const char* curveName(engine::Easing easing) {
    switch (easing) {
        case engine::Easing::Default: return "Default";
        case engine::Easing::Linear: return "Linear";
        case engine::Easing::OutQuad: return "OutQuad";
        case engine::Easing::InQuad: return "InQuad";
        case engine::Easing::InOutQuad: return "InOutQuad";
    }
    return "Unknown";
}

std::ostream& operator<<(std::ostream& os, const EasingCase& c) { return os << curveName(c.easing) << " at " << c.t; }

class EasingTable : public ::testing::TestWithParam<EasingCase> {};

TEST_P(EasingTable, GivesTheCurveValue) {
    const auto& c = GetParam();
    EXPECT_NEAR(engine::ease(c.easing, c.t), c.expected, 1e-9);
}

using engine::Easing;
INSTANTIATE_TEST_SUITE_P(Curves, EasingTable,
                         ::testing::Values(EasingCase{Easing::Linear, 0.0, 0.0},
                                           EasingCase{Easing::Linear, 0.25, 0.25},
                                           EasingCase{Easing::Linear, 1.0, 1.0},
                                           EasingCase{Easing::OutQuad, 0.5, 0.75},
                                           EasingCase{Easing::OutQuad, 0.25, 0.4375},
                                           EasingCase{Easing::OutQuad, 1.0, 1.0},
                                           EasingCase{Easing::InOutQuad, 0.25, 0.125},
                                           EasingCase{Easing::InOutQuad, 0.5, 0.5},
                                           EasingCase{Easing::InOutQuad, 0.75, 0.875},
                                           EasingCase{Easing::Default, 0.5, 0.75},
                                           // Out-of-range times clamp rather than overshoot.
                                           EasingCase{Easing::OutQuad, 1.5, 1.0},
                                           EasingCase{Easing::InOutQuad, -0.5, 0.0}),
                         [](const auto& info) {
                             std::ostringstream text;
                             text << info.param;
                             return testing_support::testNameOf(text.str());
                         });

}  // namespace
