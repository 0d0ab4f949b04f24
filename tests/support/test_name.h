#pragma once
// Names for the cases of parameterised tests, built from the case's own data so that a case keeps
// its name from build to build and `ctest -R` can pick it out.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testing_support {

/// `text` as a test name: its runs of ASCII letters and digits joined by '_', a minus sign before
/// a number spelled "minus", each other character beyond ASCII spelled by its code point ("U00E9")
/// and a stray byte by its value ("xFF"). "Rate Pellorim" gives "Rate_Pellorim", "-0.5" gives
/// "minus0_5", "" gives "Empty". Different texts can give the same name; gtest refuses a table
/// whose names clash, so the case then needs a name of its own.
std::string testNameOf(std::string_view text);

/// The name generator of a table whose cases carry a `name`.
struct ByCaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return testNameOf(info.param.name);
    }
};

}  // namespace testing_support
