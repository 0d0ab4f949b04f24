#pragma once
// The application's life-cycle events. Their names ("applicationStart", ...) are what
// the phone platform calls them; inside the game they are this enum.
#include <optional>
#include <string_view>

namespace engine {

enum class SystemEventType { ApplicationStart, ApplicationSuspend, ApplicationResume, ApplicationExit };

struct SystemEvent {
    SystemEventType type;
};

const char* systemEventName(SystemEventType type);
std::optional<SystemEventType> systemEventFromName(std::string_view name);

}  // namespace engine
