#include "records/score_listing.h"

#include "shell/format_score.h"

namespace pellorim {

namespace {

constexpr std::size_t kWholeNameBytes = 10;
constexpr std::size_t kCutBytes = 9;
constexpr std::size_t kLongestCharacter = 4;  // bytes of one UTF-8 character at most

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string listedName(std::string_view stored) {
    if (stored.empty()) return "Anonymous";
    if (stored.size() <= kWholeNameBytes) return std::string(stored);
    // Step back to the first byte of the character the cut would split. A stray run of
    // continuation bytes in a damaged name is not a character: never step back past one.
    std::size_t cut = kCutBytes;
    while (cut > kCutBytes + 1 - kLongestCharacter && continuesCharacter(stored[cut])) --cut;
    if (continuesCharacter(stored[cut])) cut = kCutBytes;
    return std::string(stored.substr(0, cut)) + "...";
}

ListingRow listingRow(int index, std::string_view name, std::int64_t score) {
    return {listedName(name), formatScore(score), 103.0f + 40.0f * static_cast<float>(index)};
}

}  // namespace pellorim
