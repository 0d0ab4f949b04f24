#pragma once
// Which of its three layouts the results screen shows, where the share button and the name
// field go, and the places and sizes of the pieces (content units, images by their centre).
#include <cstdint>
#include <optional>
#include <string>

namespace pellorim {

enum class ResultsLayout {
    NewHighScore,  ///< A: a stored score, with the name field
    GameOver,      ///< B: every other arcade or survival game
    Casual,        ///< C: the right answers only
};

/// A for a stored score, C for casual, B otherwise.
ResultsLayout resultsLayoutFor(std::int64_t gameType, bool stored);

/// The y of the share button, shown for an arcade or survival game with points.
std::optional<float> shareRowFor(ResultsLayout layout, std::int64_t totalScore);

/// The name field's place and font size by device.
struct NameFieldPlace {
    float left = 100, top = 210;
    float width = 150, height = 40;
    float fontSize = 28;
};
NameFieldPlace nameFieldPlaceFor(const std::string& platformName, const std::string& model);

namespace results {
inline constexpr float kShareX = 271, kShareWidth = 60, kShareHeight = 72;
inline constexpr float kButtonX = 160, kReplayY = 320, kMenuY = 385, kButtonWidth = 200, kButtonHeight = 50;
inline constexpr float kButtonLabelSize = 32;
inline constexpr double kButtonRowDelayMs = 100;
/// The name as plain text, once submitted or when the screen leaves.
inline constexpr float kNameTextX = 95, kNameTextY = 230, kNameTextSize = 28;
}  // namespace results

}  // namespace pellorim
