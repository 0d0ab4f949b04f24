#pragma once
// What the high-score tables show: six pages, one per table, each listing its five best
// rows as a name right-aligned before the centre and a score left-aligned after it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pellorim {

struct ScorePage {
    std::string_view title;
    int roundLength;  ///< the arcade round length; 0 for the survival table
    bool survival() const { return roundLength == 0; }
};

/// In the order the pager shows them.
inline constexpr std::array<ScorePage, 6> kScorePages{{
    {"ROUND OF 10", 10},
    {"ROUND OF 25", 25},
    {"ROUND OF 50", 50},
    {"ROUND OF 75", 75},
    {"ROUND OF 100", 100},
    {"SURVIVAL MODE", 0},
}};

inline constexpr int kListedRows = 5;
inline constexpr float kNameRightX = 155;
inline constexpr float kNameSize = 18;
inline constexpr float kScoreLeftX = 170;
inline constexpr float kScoreSize = 22;
// What the panel behind the listing leaves either side of the centre line.
inline constexpr float kNameRoom = 92, kScoreRoom = 87;

/// The name a row shows: "Anonymous" for the empty name; a name longer than 10 bytes as
/// its first 9 bytes and "...". Where the ninth byte would split a character the cut
/// comes before that character, so a cut name is never broken text.
std::string listedName(std::string_view stored);

struct ListingRow {
    std::string name;
    std::string score;
    float y;  ///< the vertical centre of both texts
};

/// Row `index` of a page (from 1, best first): its texts and where they stand.
ListingRow listingRow(int index, std::string_view name, std::int64_t score);

}  // namespace pellorim
