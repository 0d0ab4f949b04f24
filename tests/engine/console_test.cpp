#include "engine/base/console.h"

#include <gtest/gtest.h>

TEST(Console, CapturesLinesAndFindsFragments) {
    engine::Console console;
    console.line("before capture");
    console.capture(false);
    console.line("Tagline ID: 42");
    console.line("Database Reset");
    ASSERT_EQ(console.captured().size(), 2u);
    EXPECT_TRUE(console.saw("ID: 42"));
    EXPECT_FALSE(console.saw("before"));
}
