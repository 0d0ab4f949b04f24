#pragma once
// Every outside service the game talks to, as one bundle the app hands to its screens.
#include <memory>

#include "engine/services/advert_mediation.h"
#include "engine/services/adverts.h"
#include "engine/services/analytics.h"
#include "engine/services/facebook.h"
#include "engine/services/game_analytics.h"
#include "engine/services/social_gaming.h"
#include "engine/services/store.h"

namespace engine {

struct Services {
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<SocialGaming> socialGaming;
    std::unique_ptr<BannerAdverts> banner;
    std::unique_ptr<FullscreenAdverts> fullscreen;
    std::unique_ptr<Facebook> facebook;
    std::unique_ptr<Store> store;
    // Only the alternative start-up uses these two. They come after the store so that they
    // end before it: the mediation's house adverts open their targets through it.
    std::unique_ptr<GameAnalytics> gameAnalytics;
    std::unique_ptr<AdvertMediation> mediation;
};

}  // namespace engine
