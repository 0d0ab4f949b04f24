#pragma once
// The game-analytics service: started once with the game's three identifiers, then
// records custom events by name.
#include <string>

namespace engine {

struct GameAnalyticsKeys {
    std::string gameId;      ///< a number of 4 digits
    std::string publicId;    ///< 16 hexadecimal digits
    std::string privateKey;  ///< 30 hexadecimal digits; a secret
};

class GameAnalytics {
public:
    virtual ~GameAnalytics() = default;
    virtual void init(const GameAnalyticsKeys& keys) = 0;
    /// Records one custom event of that name ("Press Play Button").
    virtual void customEvent(const std::string& name) = 0;
};

}  // namespace engine
