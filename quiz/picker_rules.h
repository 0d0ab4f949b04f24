#pragma once
// The three round pickers as one family: what each writes into the session when it is
// built, the round lengths of its pager, the event its Play logs and where Play leads.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/session_state.h"
#include "shell/settings_files.h"

namespace pellorim {

enum class Picker { Arcade, Casual, Survival };

struct PickerSpec {
    std::string_view scene;
    std::int64_t mode;         ///< `gameTypeValue`
    std::int64_t firstLength;  ///< `gameQuestionsTotal` at build; 0 is survival's endless round
    bool setsClock;            ///< casual leaves the player's clock choice alone
    bool mayShowInstructions;  ///< casual never goes through the how-to-play screen
    std::string_view cardFrame;
    std::optional<float> pagerY;  ///< centre line of the length pages; none without a pager
    std::string_view playEvent;   ///< survival's whole event, else the prefix of the length
};

const PickerSpec& pickerSpec(Picker picker);

/// The round lengths, one per page of the length pager.
inline constexpr std::array<std::int64_t, 5> kRoundLengths{10, 25, 50, 75, 100};

/// The length of a pager page (`pageIndex` from 0); pages past the ends give the nearest.
std::int64_t roundLengthOfPage(int pageIndex);

/// The fields every build of the picker writes; the clock only where the picker sets it.
void writePickerFields(SessionState& session, Picker picker);

/// The event Play logs for the length the session holds now; nothing for a length that no
/// page offers.
std::optional<std::string> playEventFor(Picker picker, std::optional<std::int64_t> questionsTotal);

/// Whether Play goes through the how-to-play screen: only "0" skips it, and casual never
/// shows it. A missing file has been created holding "1" by the read.
bool playShowsInstructions(Picker picker, const FlagRead& howToPlay);

/// The console line of a settled length pager.
std::string totalQuestionsLine(std::int64_t length);

}  // namespace pellorim
