#include "engine/base/system_event.h"

#include <array>
#include <utility>

namespace engine {

namespace {
constexpr std::array<std::pair<SystemEventType, const char*>, 4> kNames{{
    {SystemEventType::ApplicationStart, "applicationStart"},
    {SystemEventType::ApplicationSuspend, "applicationSuspend"},
    {SystemEventType::ApplicationResume, "applicationResume"},
    {SystemEventType::ApplicationExit, "applicationExit"},
}};
}  // namespace

const char* systemEventName(SystemEventType type) {
    for (const auto& [t, name] : kNames)
        if (t == type) return name;
    return "";
}

std::optional<SystemEventType> systemEventFromName(std::string_view name) {
    for (const auto& [t, n] : kNames)
        if (name == n) return t;
    return std::nullopt;
}

}  // namespace engine
