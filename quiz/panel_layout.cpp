/*
 * Finds a piece's place in the table and words the panels' two lines from the session, showing 0
 * for a number that is not set.
 */
#include "quiz/panel_layout.h"

namespace pellorim {

namespace {
constexpr std::int64_t kCasual = 3;
}

const PanelPlace& panelPlace(PanelPiece piece) {
    for (const auto& place : kPanelPlaces)
        if (place.piece == piece) return place;
    // Every named piece is in the table, so this only gives the function a valid reference to
    // return for any other value.
    return kPanelPlaces.front();
}

std::string panelScoreLine(const SessionState& s) {
    if (s.gameTypeValue == kCasual) return "";
    return "Score: " + std::to_string(s.totalScore.value_or(0));
}

std::string panelQuestionLine(const SessionState& s) {
    return "Question " + std::to_string(s.gameProgress.value_or(0)) + " of " +
           std::to_string(s.gameQuestionsTotal.value_or(0));
}

}  // namespace pellorim
