/*
 * Answers whether the network is reachable from an optional forced value, and tells subscribers
 * when that answer changes.
 */
#include "platform/services/network.h"

#include "platform/core/statics.h"

namespace engine {
namespace {

std::optional<bool> g_forced;

[[maybe_unused]] const bool kResetOnLaunch = Statics::OnReset([] { Network::ForceReachable(std::nullopt); });

}  // namespace

bool Network::IsReachable() { return g_forced.value_or(true); }

void Network::ForceReachable(std::optional<bool> reachable) {
    const bool was = IsReachable();
    g_forced = reachable;
    // Compares answers, not stored values: forcing true over the unset default raises nothing.
    if (IsReachable() != was) onReachabilityChanged().Invoke(IsReachable());
}

Event<bool>& Network::onReachabilityChanged() {
    static Event<bool> event;
    return event;
}

}  // namespace engine
