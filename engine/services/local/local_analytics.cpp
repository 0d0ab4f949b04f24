#include "engine/services/local/local_analytics.h"

namespace engine {

LocalAnalytics::LocalAnalytics(const Storage& storage, Console& console, WallClock clock)
    : log_(storage, kLogFile, console, std::move(clock)), console_(console) {}

void LocalAnalytics::init(const std::string& apiKey) {
    // Whether a key came is worth knowing (a missing setting); the key itself is not.
    if (apiKey.empty()) console_.line("Analytics: started without a key");
    log_.write(apiKey.empty() ? "(session started without a key)" : "(session started with its key)");
}

void LocalAnalytics::logEvent(const std::string& name) { log_.write(oneLine(name)); }

}  // namespace engine
