/*
 * Turns each event into a line of JSON and appends it to a file, holding lines in memory while no
 * directory is set or the file cannot be opened. Each later event, and each SetDirectory call,
 * tries the whole backlog again, so lines are written in the order they were logged.
 */
#include "platform/sdk/simulated_analytics_sdk.h"

#include <fstream>
#include <utility>

#include "platform/core/log.h"
#include "platform/time/time.h"
#include "platform/time/wall_clock.h"

namespace engine {

void SimulatedAnalyticsSdk::SetDirectory(const std::filesystem::path& directory) {
    directory_ = directory;
    Flush();
}

void SimulatedAnalyticsSdk::Initialize() {
    initialized_ = true;
    LogEvent("initialize");
}

void SimulatedAnalyticsSdk::LogEvent(const std::string& name, const nlohmann::json& params) {
    // Time and frame are read here, not in Flush, so a line that waits keeps the moment of its
    // event.
    const nlohmann::json line = {{"event", name},
                                 {"params", params},
                                 {"utcMillis", WallClock::Get().UtcMillis()},
                                 {"frame", Time::frameCount()}};
    waiting_.push_back(line.dump());
    Flush();
}

void SimulatedAnalyticsSdk::Flush() {
    if (directory_.empty() || waiting_.empty()) return;
    std::ofstream out(file(), std::ios::app);
    if (!out) {
        // The exchange returns the old flag: the first failure warns, later ones leave quietly
        // with the lines still waiting.
        if (std::exchange(warned_, true)) return;
        Log::Warn("Analytics SDK: cannot write " + file().string() + "; events are kept in memory");
        return;
    }
    for (const auto& l : waiting_) out << l << '\n';
    waiting_.clear();
}

}  // namespace engine
