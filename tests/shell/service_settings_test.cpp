// Values of the service settings file, as someone editing it by hand might leave them.
#include "shell/service_settings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "tests/support/captured_console.h"

namespace {

std::string readable(const std::string& text) {
    if (text.empty()) return "Empty";
    std::string out;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) out += c;
        else if (c == '.') out += "dot";
        else if (c == '-') out += "minus";
        else out += '_';
    }
    return out;
}

struct ValueCase {
    std::string value;
    double number;  ///< what is read; the default where `refused`
    bool refused;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << "\"" << c.value << "\""; }

class RefreshSeconds : public ::testing::TestWithParam<ValueCase> {
protected:
    RefreshSeconds() { console.capture(false); }
    testing_support::CapturedConsole console;
};

TEST_P(RefreshSeconds, ReadsAPositiveNumberOrSaysWhyItUsesTheDefault) {
    const auto& c = GetParam();
    auto settings = pellorim::ServiceSettings::parse("banner.refreshSeconds = " + c.value + "\n", console);
    EXPECT_DOUBLE_EQ(settings.positiveNumber("banner.refreshSeconds", 45), c.number);
    if (c.refused) {
        ASSERT_EQ(console.captured().size(), 1u);
        EXPECT_EQ(console.captured()[0],
                  "Service setting banner.refreshSeconds = \"" + c.value + "\" is not a positive number; using 45");
    } else {
        EXPECT_TRUE(console.captured().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, RefreshSeconds,
    ::testing::Values(ValueCase{"45", 45, false}, ValueCase{"2.5", 2.5, false}, ValueCase{"1e2", 100, false},
                      ValueCase{"abc", 45, true}, ValueCase{"", 45, true}, ValueCase{"1e400", 45, true},
                      ValueCase{"1e-400", 45, true}, ValueCase{"inf", 45, true}, ValueCase{"nan", 45, true},
                      ValueCase{"0", 45, true}, ValueCase{"-3", 45, true}, ValueCase{"45s", 45, true},
                      ValueCase{"0x10", 45, true}, ValueCase{"4 5", 45, true}),
    [](const auto& info) { return readable(info.param.value); });

TEST(ServiceSettings, AMissingNumberTakesTheDefaultSilently) {
    testing_support::CapturedConsole console;
    console.capture(false);
    const auto settings = pellorim::ServiceSettings::parse("", console);
    EXPECT_DOUBLE_EQ(settings.positiveNumber("banner.refreshSeconds", 45), 45);
    EXPECT_TRUE(console.captured().empty());
}

struct SwitchCase {
    std::string value;
    bool fallback;
    bool read;
    bool refused;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << "\"" << c.value << "\", default " << c.fallback; }

class Switches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(Switches, ReadOnOrOffAndSayWhatIsNeither) {
    const auto& c = GetParam();
    testing_support::CapturedConsole console;
    console.capture(false);
    auto settings = pellorim::ServiceSettings::parse("adverts.enabled = " + c.value + "\n", console);
    EXPECT_EQ(settings.flag("adverts.enabled", c.fallback), c.read);
    EXPECT_EQ(console.saw("Service setting adverts.enabled = \"" + c.value + "\" is not a switch (1 or 0); using " +
                          (c.fallback ? "1" : "0")),
              c.refused);
}

INSTANTIATE_TEST_SUITE_P(Values, Switches,
                         ::testing::Values(SwitchCase{"1", false, true, false}, SwitchCase{"on", false, true, false},
                                           SwitchCase{"yes", false, true, false}, SwitchCase{"0", true, false, false},
                                           SwitchCase{"off", true, false, false}, SwitchCase{"no", true, false, false},
                                           SwitchCase{"banana", true, true, true}, SwitchCase{"", false, false, true}),
                         [](const auto& info) {
                             return readable(info.param.value) + (info.param.fallback ? "_DefaultOn" : "_DefaultOff");
                         });

}  // namespace
