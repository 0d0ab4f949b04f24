#pragma once
// The advert-mediation facility: one banner place served by several advert networks. Each
// request goes to a network drawn by weight (shares of 100); when that one has no advert
// the others are asked in their backfill order. A new advert replaces the one shown with
// an animation, and a timer asks again at every refresh.
#include <string>
#include <vector>

namespace engine {

/// One advert of the game's own, shown when the networks have none.
struct HouseAdvert {
    std::string imageAddress;   ///< a web address
    std::string targetAddress;  ///< what a tap on the advert opens
};

struct MediationNetwork {
    std::string name;          ///< "inneractive", "InMobi", "house"
    int weight = 0;            ///< its share of 100 of the requests asked of it first
    int backfillPriority = 0;  ///< 1 is asked first when the drawn network has no advert
    bool enabled = true;
    std::string key;                        ///< its placement name or site key at the network
    bool testMode = false;                  ///< test adverts only
    std::vector<HouseAdvert> houseAdverts;  ///< only for the house network
};

struct MediationConfig {
    float x = 0, y = 0;  ///< the adverts' top-left corner in content units
    double refreshSeconds = 60;
    /// Where an advert that is replaced goes, its top-left corner, and how long it takes.
    float replaceTargetX = 0, replaceTargetY = 0;
    double replaceMs = 0;
    bool imagesInWebView = false;
    bool scaleWebViewOnIPad = false;
    std::vector<MediationNetwork> networks;  ///< in the order they were added
};

class AdvertMediation {
public:
    virtual ~AdvertMediation() = default;
    /// Takes the place, the refresh, the animation and the networks; shows nothing yet.
    virtual void configure(const MediationConfig& config) = 0;
    /// Requests an advert at once and again at every refresh, for as long as it lives.
    virtual void start() = 0;
};

}  // namespace engine
