#pragma once
// Analytics kept on this machine: every named event becomes one line of "analytics.log" in
// the documents folder, the UTC time, a tab and the event's name. The key only says that
// the service was started; being a secret, it is never written or shown.
#include <string>

#include "engine/base/console.h"
#include "engine/services/analytics.h"
#include "engine/services/local/timed_log.h"
#include "engine/storage/storage.h"

namespace engine {

class LocalAnalytics : public Analytics {
public:
    static constexpr const char* kLogFile = "analytics.log";

    LocalAnalytics(const Storage& storage, Console& console, WallClock clock = systemWallClock());

    void init(const std::string& apiKey) override;
    void logEvent(const std::string& name) override;

private:
    TimedLog log_;
    Console& console_;
};

}  // namespace engine
