#pragma once
// Writes each event as one JSON line to <directory>/analytics.jsonl:
//   {"event":"level_started","params":{...},"utcMillis":...,"frame":...}
// Events logged before the directory is set wait in memory and are written then.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdk/analytics_sdk.h"

namespace engine {

class SimulatedAnalyticsSdk : public AnalyticsSdk {
public:
    void SetDirectory(const std::filesystem::path& directory);
    std::filesystem::path file() const { return directory_.empty() ? directory_ : directory_ / "analytics.jsonl"; }

    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void LogEvent(const std::string& name, const nlohmann::json& params = nlohmann::json::object()) override;

private:
    void Flush();

    std::filesystem::path directory_;
    std::vector<std::string> waiting_;
    bool initialized_ = false;
    bool warned_ = false;  // about an unwritable file, once
};

}  // namespace engine
