#pragma once
// Life-cycle event listeners. Every listener hears every event.
#include "engine/base/listener_list.h"
#include "engine/base/system_event.h"

namespace engine {

using SystemEvents = ListenerList<SystemEvent>;

}  // namespace engine
