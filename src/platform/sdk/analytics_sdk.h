#pragma once
// The analytics SDK: started with the game; takes named events with JSON parameters.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void LogEvent(const std::string& name, const nlohmann::json& params = nlohmann::json::object()) = 0;
};

}  // namespace engine
