#include "engine/services/local/local_store.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/services/local/web_address.h"
#include "tests/support/captured_console.h"
#include "tests/support/test_name.h"

namespace {

using engine::LocalStore;

class StoreTest : public ::testing::Test {
protected:
    StoreTest() { console.capture(false); }
    LocalStore make(bool opensLinks, bool systemOpens = true) {
        return LocalStore(
            console,
            [this, systemOpens](const std::string& url) {
                opened.push_back(url);
                return systemOpens;
            },
            opensLinks);
    }

    testing_support::CapturedConsole console;
    std::vector<std::string> opened;
};

struct AddressCase {
    const char* url;
    bool opens;
};
void PrintTo(const AddressCase& c, std::ostream* out) { *out << ::testing::PrintToString(std::string(c.url)); }

class StoreAddresses : public StoreTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(StoreAddresses, OpensOnlyWebAddresses) {
    auto store = make(true);
    store.openUrl(GetParam().url);
    if (GetParam().opens) {
        EXPECT_EQ(opened, std::vector<std::string>{GetParam().url});
    } else {
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(console.saw("refused to open"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoreAddresses,
    ::testing::Values(AddressCase{"https://www.vextolan.example/", true},
                      AddressCase{"http://www.vextolan.example", true},
                      AddressCase{"HTTPS://apps.apple.com/app/id471829305", true},
                      AddressCase{"https://host:8080/a?b=c#d", true},
                      AddressCase{"ftp://www.vextolan.example/", false},
                      AddressCase{"file:///etc/passwd", false},
                      AddressCase{"javascript:alert(1)", false},
                      AddressCase{"market://details?id=com.korvane.games.tarvolo", false},
                      AddressCase{"www.vextolan.example", false},
                      AddressCase{"https://", false},
                      AddressCase{"https:///path", false},
                      AddressCase{"https://host/a b", false},
                      AddressCase{"https://host/\n--flag", false},
                      AddressCase{" https://host/", false},
                      AddressCase{"", false}),
    [](const auto& info) {
        return std::string(info.param.opens ? "Opens_" : "Refuses_") + testing_support::testNameOf(info.param.url);
    });

TEST_F(StoreTest, ARefusedAddressIsShownSafely) {
    auto store = make(true);
    store.openUrl("bad\x1b[2J\nnext" + std::string(300, 'x'));
    ASSERT_EQ(console.captured().size(), 1u);
    const auto& line = console.captured()[0];
    EXPECT_EQ(line.find('\x1b'), std::string::npos);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_LT(line.size(), 250u);
}

TEST_F(StoreTest, TheRatingPopupOpensTheProductsStorePage) {
    auto store = make(true);
    store.showRatingPopup({.iOSAppId = "482957163", .nookEAN = "2940043318761", .supportedAndroidStores = {"google"}});
    EXPECT_EQ(opened, std::vector<std::string>{"https://apps.apple.com/app/id482957163"});
}

TEST_F(StoreTest, ARatingPopupWithoutANumericIdOpensNothing) {
    auto store = make(true);
    store.showRatingPopup({.iOSAppId = "", .nookEAN = "", .supportedAndroidStores = {}});
    store.showRatingPopup({.iOSAppId = "48/../evil", .nookEAN = "", .supportedAndroidStores = {}});
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(console.saw("not a number"));
}

TEST_F(StoreTest, SwitchedOffItNeverOpensAndSaysWhatItWouldHaveOpened) {
    auto store = make(false);
    store.openUrl("https://www.vextolan.example/");
    store.showRatingPopup({.iOSAppId = "482957163", .nookEAN = "", .supportedAndroidStores = {}});
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(console.saw("would open https://www.vextolan.example/"));
    EXPECT_TRUE(console.saw("would open https://apps.apple.com/app/id482957163"));
}

TEST_F(StoreTest, WithoutAnOpenerNothingIsOpened) {
    LocalStore store(console, nullptr, true);
    store.openUrl("https://www.vextolan.example/");
    EXPECT_TRUE(console.saw("would open"));
}

TEST_F(StoreTest, ASystemThatCannotOpenIsSaid) {
    auto store = make(true, false);
    store.openUrl("https://www.vextolan.example/");
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(console.saw("could not open"));
}

}  // namespace
