/*
 * Turns a picker into the concrete values of its round, all taken from one constant table. The
 * functions that take a picker look up the same spec, so the session fields, the Play event and
 * the how-to-play choice agree. No state is kept here; the session carries the chosen length from
 * the build to Play.
 */
#include "quiz/picker_rules.h"

#include <algorithm>

namespace pellorim {

const PickerSpec& pickerSpec(Picker picker) {
    static const PickerSpec arcade{"pickArcade", 1, 10, true, true, "ArcadeModeCard.png", 225.0f,
                                   "Play Arcade Round of "};
    static const PickerSpec casual{"pickCasual", 3, 10, false, false, "CasualModeCard.png", 205.0f,
                                   "Play Casual Round of "};
    static const PickerSpec survival{"pickSurvival", 2, 0, true, true, "SurvivalModeCard.png", std::nullopt,
                                     "Play Survival"};
    switch (picker) {
        case Picker::Arcade: return arcade;
        case Picker::Casual: return casual;
        case Picker::Survival: break;
    }
    return survival;
}

std::int64_t roundLengthOfPage(int pageIndex) {
    const int last = static_cast<int>(kRoundLengths.size()) - 1;
    // Clamped while still signed: page -1 becomes 0 and gives 10, page 7 becomes 4 and gives 100.
    // A negative index cast first would turn into a huge one.
    return kRoundLengths[static_cast<std::size_t>(std::clamp(pageIndex, 0, last))];
}

void writePickerFields(SessionState& session, Picker picker) {
    const PickerSpec& spec = pickerSpec(picker);
    session.gameTypeValue = spec.mode;
    session.gameQuestionsTotal = spec.firstLength;
    session.gameQuestionsType = 1;
    if (spec.setsClock) session.gameTimer = 1;
}

std::optional<std::string> playEventFor(Picker picker, std::optional<std::int64_t> questionsTotal) {
    const PickerSpec& spec = pickerSpec(picker);
    // Without a pager there is no length to append, so survival's event goes out whole whatever
    // the session holds. For arcade, 25 gives "Play Arcade Round of 25" and 30 gives nothing.
    if (!spec.pagerY) return std::string(spec.playEvent);
    if (!questionsTotal || std::find(kRoundLengths.begin(), kRoundLengths.end(), *questionsTotal) == kRoundLengths.end())
        return std::nullopt;
    return std::string(spec.playEvent) + std::to_string(*questionsTotal);
}

bool playShowsInstructions(Picker picker, const FlagRead& howToPlay) {
    return pickerSpec(picker).mayShowInstructions && howToPlay.content != "0";
}

std::string totalQuestionsLine(std::int64_t length) { return "Total Questions: " + std::to_string(length); }

}  // namespace pellorim
