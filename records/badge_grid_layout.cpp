#include "records/badge_grid_layout.h"

#include <cmath>

namespace pellorim {

namespace {

constexpr int kFirstGridBadge = 3;
constexpr int kColumns = 3;
constexpr float kColumnX[kColumns] = {63, 160, 257};
constexpr float kFirstRowY = 85, kRowPitch = 80;

}  // namespace

Place badgeIconPlace(int badgeId) {
    const int slot = badgeId - kFirstGridBadge;
    return {kColumnX[slot % kColumns], kFirstRowY + kRowPitch * static_cast<float>(slot / kColumns)};
}

Place badgeCaptionPlace(int badgeId) {
    const Place icon = badgeIconPlace(badgeId);
    return {icon.x, icon.y + kCaptionBelowIcon};
}

std::string badgeIconId(int badgeId) {
    const int slot = badgeId - kFirstGridBadge + 1;
    return slot == 1 ? "icon" : "icon" + std::to_string(slot);
}

float bounceY(float fullY, float scale) {
    return std::round(kPopupCentre.y + (fullY - kPopupCentre.y) * scale);
}

}  // namespace pellorim
