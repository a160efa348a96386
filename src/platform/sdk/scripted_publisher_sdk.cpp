/*
 * Answers remote lookups from the map the test fills and records each level report, then queues
 * its completion or holds it until CompleteLevelCallbacks.
 */
#include "platform/sdk/scripted_publisher_sdk.h"

namespace engine {

int ScriptedPublisherSdk::GetRemoteInt(const std::string& key, int defaultValue) const {
    // Recorded before the lookup, so keys that fall back to the default are listed too, once per
    // read.
    remoteKeysRead.push_back(key);
    auto it = remoteValues.find(key);
    return it == remoteValues.end() ? defaultValue : it->second;
}

void ScriptedPublisherSdk::Level(const char* kind, std::int64_t n, const std::string& text, Completion done) {
    levelCalls.push_back({kind, n, text});
    if (!done) return;
    if (autoCompleteLevels)
        queue_.Post(std::move(done));
    else
        heldCompletions_.push_back(std::move(done));
}

void ScriptedPublisherSdk::CompleteLevelCallbacks() {
    // Posts in the order the reports came; after the clear, a second call has nothing to post.
    for (auto& done : heldCompletions_) queue_.Post(std::move(done));
    heldCompletions_.clear();
}

}  // namespace engine
