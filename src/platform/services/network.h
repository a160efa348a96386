#pragma once
// Whether the internet is reachable. There is no probe: the program is online unless a
// setting forces it off (QA uses it to reach the offline paths).
#include <optional>

#include "platform/core/event.h"

namespace engine {

class Network {
public:
    static bool IsReachable();
    // Forces the answer; nullopt goes back to the default (reachable).
    static void ForceReachable(std::optional<bool> reachable);

    // Raised inside ForceReachable when the answer changes, with the new one (as a device
    // reports a lost or regained connection).
    static Event<bool>& onReachabilityChanged();
};

}  // namespace engine
