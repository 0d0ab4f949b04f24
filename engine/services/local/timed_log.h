#pragma once
// A line log whose every line starts with the UTC time and a tab (the analytics logs).
#include <string>
#include <string_view>

#include "engine/services/local/line_log.h"
#include "engine/services/local/utc_timestamp.h"

namespace engine {

class TimedLog {
public:
    TimedLog(const Storage& storage, std::string fileName, Console& console, WallClock clock)
        : log_(storage, std::move(fileName), console), clock_(std::move(clock)) {}

    /// Appends the time, a tab and `what`; false when the file could not be written.
    bool write(std::string_view what) { return log_.append(utcTimestamp(clock_()) + "\t" + std::string(what)); }

private:
    LineLog log_;
    WallClock clock_;
};

}  // namespace engine
