#include "menus/more_games_links.h"

namespace pellorim {

MoreGamesLinks MoreGamesLinks::from(const ServiceSettings& settings) {
    return {.studioWebAddress = settings.get("studio.webAddress"),
            .studioWebLabel = settings.get("studio.webLabel"),
            .otherGameStoreLink = settings.get("otherGame.storeLink"),
            .otherGameLiteStoreLink = settings.get("otherGame.liteStoreLink"),
            .otherGamePackage = settings.get("otherGame.package")};
}

}  // namespace pellorim
