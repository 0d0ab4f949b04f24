#pragma once
// The analytics that screens log to, sent on to the game-analytics service: each event's
// text becomes a custom event of that name there. The game-analytics service is started
// on its own, so a start through here is ignored.
#include <string>

#include "engine/services/analytics.h"
#include "engine/services/game_analytics.h"

namespace pellorim {

class CustomEventAnalytics : public engine::Analytics {
public:
    /// The service must be there whenever an event is logged (both live in the app's
    /// services, which log nothing while they end).
    explicit CustomEventAnalytics(engine::GameAnalytics& service) : service_(service) {}

    void init(const std::string&) override {}
    void logEvent(const std::string& name) override { service_.customEvent(name); }

private:
    engine::GameAnalytics& service_;
};

}  // namespace pellorim
