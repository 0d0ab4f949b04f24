#pragma once
// Where the badge grid puts its pieces: twelve icons in three columns and four rows on the
// card, each with its caption beneath, and the detail pop-up that opens over them.
#include <string>

namespace pellorim {

struct Place {
    float x = 0, y = 0;
    friend bool operator==(const Place&, const Place&) = default;
};

inline constexpr float kBadgeIconSize = 50;
inline constexpr float kCaptionSize = 10;
inline constexpr float kCaptionBelowIcon = 33;
/// A caption's width at most: its column's share of the card, clear of the card's sides.
inline constexpr float kCaptionRoom = 86;

/// The icon centre of a badge (3 to 14), row by row in badge order.
Place badgeIconPlace(int badgeId);
/// The caption's centre, beneath the icon.
Place badgeCaptionPlace(int badgeId);
/// "icon" for the first badge, then "icon2" to "icon12".
std::string badgeIconId(int badgeId);

// The detail pop-up. At rest its pieces stand at the screen's centre at a tenth of their size.
inline constexpr Place kPopupCentre{160, 240};
inline constexpr float kPopupRestScale = 0.1f;
inline constexpr Place kFramePlace{164, 240};
inline constexpr float kFrameWidth = 287, kFrameHeight = 357;
inline constexpr Place kCloseAreaPlace{289, 77};  ///< over the frame's X mark
inline constexpr float kCloseAreaSize = 50;
inline constexpr float kBigArtSize = 200;
inline constexpr float kTitleY = 110, kTitleSize = 32;
inline constexpr float kDescriptionY = 343, kDescriptionSize = 12, kDescriptionLineHeight = 1.4f;
inline constexpr int kDescriptionWidthChars = 36;
/// The widest the title and the description's lines may be: inside the frame's hairline.
inline constexpr float kDescriptionRoom = 251;
inline constexpr float kStatusY = 396, kStatusSize = 12;
inline constexpr float kVeilOpacity = 0.8f;
inline constexpr double kVeilRiseMs = 750, kCloseMs = 300;

/// Where a text of the pop-up stands at a scale of the bounce: it moves with the scale
/// towards the screen's centre so that it keeps its place on the frame, to the unit.
float bounceY(float fullY, float scale);

}  // namespace pellorim
