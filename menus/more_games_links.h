#pragma once
// Where the more-games screens lead: the studio's web site and the store pages of its other
// game, Tarvolo. The values live in "services.cfg" beside the other outside identifiers.
#include <string>

#include "shell/service_settings.h"

namespace pellorim {

struct MoreGamesLinks {
    std::string studioWebAddress;
    std::string studioWebLabel;  ///< as shown: capitals, no scheme
    std::string otherGameStoreLink;
    std::string otherGameLiteStoreLink;
    std::string otherGamePackage;  ///< Tarvolo's Android package name

    static MoreGamesLinks from(const ServiceSettings& settings);
    /// The Android market page of the full edition.
    std::string marketLink() const { return "market://details?id=" + otherGamePackage; }
};

}  // namespace pellorim
