/*
 * Appends each logged event with its parameters to a public list, in call order, for the test to
 * read back. Logging does not depend on Initialize, which only sets the flag that IsInitialized
 * reports.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/sdk/analytics_sdk.h"

namespace engine {

// The analytics SDK for tests: keeps the events in memory.
class ScriptedAnalyticsSdk : public AnalyticsSdk {
public:
    struct Entry {
        std::string name;
        nlohmann::json params;
    };
    std::vector<Entry> events;

    void Initialize() override { initialized_ = true; }
    bool IsInitialized() const override { return initialized_; }
    void LogEvent(const std::string& name, const nlohmann::json& params = nlohmann::json::object()) override {
        events.push_back({name, params});
    }

private:
    bool initialized_ = false;
};

}  // namespace engine
