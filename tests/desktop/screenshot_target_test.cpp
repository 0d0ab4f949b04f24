// A screenshot replaces nothing but a PNG file.
#include "engine/sdl/screenshot_target.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/test_name.h"

namespace {

namespace fs = std::filesystem;

struct TargetCase {
    std::string name;
    std::function<void(const fs::path&)> put;  ///< what is at the path beforehand
    std::string refusal;                       ///< part of the reason; empty: allowed
};
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

void write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class ScreenshotTarget : public ::testing::TestWithParam<TargetCase> {};

TEST_P(ScreenshotTarget, AllowsOnlyANewFileOrAPng) {
    testing_support::TempDir dir;
    const fs::path target = dir / "shot";
    GetParam().put(target);
    const std::string refusal = engine::sdl::screenshotRefusal(target);
    if (GetParam().refusal.empty()) EXPECT_EQ(refusal, "");
    else EXPECT_NE(refusal.find(GetParam().refusal), std::string::npos) << refusal;
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ScreenshotTarget,
    ::testing::Values(TargetCase{"Nothing", [](const fs::path&) {}, ""},
                      TargetCase{"AnEarlierScreenshot", [](const fs::path& p) { write(p, "\x89PNG\r\n\x1a\n and more"); }, ""},
                      TargetCase{"ADatabase", [](const fs::path& p) { write(p, std::string("SQLite format 3\0", 16)); },
                                 "is not a PNG file"},
                      TargetCase{"AnEmptyFile", [](const fs::path& p) { write(p, ""); }, "is not a PNG file"},
                      TargetCase{"AShortStartOfAPng", [](const fs::path& p) { write(p, "\x89PNG"); }, "is not a PNG file"},
                      TargetCase{"AFolder", [](const fs::path& p) { fs::create_directory(p); }, "cannot be read"},
                      TargetCase{"ALinkToItself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
                                 "cannot be read"}),
    testing_support::ByCaseName());

}  // namespace
