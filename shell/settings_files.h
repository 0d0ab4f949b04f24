#pragma once
// The one-value settings files in the documents folder. Each holds "0" or "1" (the rating
// counter a whole number) with no line end and is always written whole.
//
// A file that is there but cannot be opened (no permission, another owner after a copy
// from a backup) is never made anew: it is still the player's, and a new file would
// replace it for good. It is left exactly as it is, with one console line, and the run
// goes on with what a missing file would give.
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/storage.h"

namespace pellorim {

inline constexpr std::string_view kSoundFile = "sound.txt";
inline constexpr std::string_view kHowToPlayFile = "howToPlay.txt";
inline constexpr std::string_view kReviewFile = "itunes_review.txt";

struct FlagRead {
    std::string content;      ///< exactly what the file holds (no trimming); "1" when missing
    bool wasMissing = false;  ///< not read: created holding "1", or left as it is when it does not open
};

/// Reads a settings file whole. One that is not there is created holding "1"; one that does
/// not open is left alone; both are reported missing. An existing file is never rewritten,
/// whatever it holds.
FlagRead readFlagFile(const engine::Storage& storage, std::string_view name);

/// The console line for a settings file that is there but does not open.
void reportUnreadableSettings(engine::Console& console, std::string_view name, const std::string& error);

/// "0" gives 0, "1" gives 1, anything else nothing.
std::optional<int> flagValue(const std::string& content);

}  // namespace pellorim
