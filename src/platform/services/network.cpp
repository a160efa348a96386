/*
 * Answers reachable unless a value has been forced; the registered reset drops that value, so it
 * does not carry over.
 */
#include "platform/services/network.h"

#include "platform/core/statics.h"

namespace engine {
namespace {

std::optional<bool> g_forced;

[[maybe_unused]] const bool kResetOnLaunch = Statics::OnReset([] { g_forced.reset(); });

}  // namespace

bool Network::IsReachable() { return g_forced.value_or(true); }

void Network::ForceReachable(std::optional<bool> reachable) { g_forced = reachable; }

}  // namespace engine
