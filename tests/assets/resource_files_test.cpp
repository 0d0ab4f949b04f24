// Every file of the asset list is checked in the built resource folder. Images drawn under art/
// must all be there at 1x, @2x and @4x; the font atlases and the sounds come from other
// generators and are checked once they exist.
#include "tests/assets/asset_list.h"
#include "tests/assets/png_info.h"
#include "tests/support/test_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace assets {
namespace {

const std::string kResources = PELLORIM_RESOURCES;

// Images that are meant to show nothing: the close area and the pagers' page surface.
const std::set<std::string> kTransparent = {"empty.png", "blankCanvas.png"};

std::vector<AssetEntry> listedFiles() {
  try {
    return loadAssetList(PELLORIM_SOURCE_DIR "/art/assets.txt");
  } catch (...) {
    return {};  // AssetListTest reports the reason.
  }
}

std::string resourcePath(const std::string& name) { return kResources + "/" + name; }

// Within rounding: the file's height is within a pixel of its width scaled by the stated shape
// (or the other way round, for shapes taller than wide).
bool hasShapeOf(const PngInfo& png, const Size& stated) {
  const long cross = std::labs(static_cast<long>(png.height) * stated.width -
                               static_cast<long>(png.width) * stated.height);
  return cross <= std::max(stated.width, stated.height);
}

void expectScaledVariants(const AssetEntry& entry, const PngInfo& plain, bool required) {
  for (int scale : {2, 4}) {
    const std::string name = scaledName(entry.file, scale);
    if (!required && !std::filesystem::exists(resourcePath(name))) continue;
    const auto png = readPng(resourcePath(name));
    ASSERT_TRUE(png) << name << " is missing or not a PNG";
    EXPECT_EQ(png->width, plain.width * scale) << name;
    EXPECT_EQ(png->height, plain.height * scale) << name;
  }
}

void expectShapes(const AssetEntry& entry, const PngInfo& plain) {
  for (const Size& stated : entry.shownSizes) {
    EXPECT_TRUE(hasShapeOf(plain, stated)) << entry.file << " is " << plain.width << "x" << plain.height
                                           << ", not the shape of " << stated.width << "x" << stated.height;
  }
}

class ResourceFileTest : public ::testing::TestWithParam<AssetEntry> {};

TEST_P(ResourceFileTest, IsBuiltAtItsSizes) {
  const AssetEntry& entry = GetParam();
  const std::string path = resourcePath(entry.file);

  if (entry.maker == "sounds") {
    if (!std::filesystem::exists(path)) GTEST_SKIP() << entry.file << " not generated yet (sound generator)";
    std::ifstream in(path, std::ios::binary);
    char header[12] = {};
    in.read(header, sizeof header);
    EXPECT_EQ(std::string(header, 4), "RIFF") << entry.file;
    EXPECT_EQ(std::string(header + 8, 4), "WAVE") << entry.file;
    return;
  }

  const bool ours = entry.maker == "art";
  if (!ours && !std::filesystem::exists(path)) GTEST_SKIP() << entry.file << " not baked yet (font baker)";
  const auto plain = readPng(path);
  ASSERT_TRUE(plain) << entry.file << " is missing or not a PNG";
  expectShapes(entry, *plain);
  expectScaledVariants(entry, *plain, ours);
  if (!ours) return;

  EXPECT_EQ(plain->width, entry.pixels->width) << entry.file;
  EXPECT_EQ(plain->height, entry.pixels->height) << entry.file;
  if (kTransparent.count(entry.file)) {
    EXPECT_FALSE(plain->anyVisiblePixel) << entry.file << " must be fully transparent";
  } else {
    EXPECT_TRUE(plain->anyVisiblePixel) << entry.file << " draws nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(AssetList, ResourceFileTest, ::testing::ValuesIn(listedFiles()),
                         [](const auto& info) { return testing_support::testNameOf(info.param.file); });

TEST(DesktopIconTest, IsBuiltWithItsSource) {
  const auto icon = readPng(resourcePath("pellorim.png"));
  ASSERT_TRUE(icon) << "pellorim.png is missing";
  EXPECT_EQ(icon->width, 256);
  EXPECT_EQ(icon->height, 256);
  EXPECT_TRUE(std::filesystem::exists(resourcePath("pellorim.svg")));
}

}  // namespace
}  // namespace assets
