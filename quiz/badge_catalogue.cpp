#include "quiz/badge_catalogue.h"

namespace pellorim {

const BadgeEntry* findBadge(int badgeId) {
    if (badgeId < kFirstBadge || badgeId > kLastBadge) return nullptr;
    return &badgeCatalogue[static_cast<size_t>(badgeId - kFirstBadge)];
}

}  // namespace pellorim
