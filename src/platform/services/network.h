#pragma once
// Whether the internet is reachable. There is no probe: the program is online unless a
// setting forces it off (QA uses it to reach the offline paths).
#include <optional>

namespace engine {

class Network {
public:
    static bool IsReachable();
    // Forces the answer; nullopt goes back to the default (reachable).
    static void ForceReachable(std::optional<bool> reachable);
};

}  // namespace engine
