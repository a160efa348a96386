#include "platform/render/steady_sizes.h"

namespace engine {

namespace {

constexpr std::uint64_t kSweepFrames = 600;  // keys not drawn this long are forgotten

}  // namespace

bool SteadySizes::Drawn(const std::string& key) {
    auto [it, added] = runs_.try_emplace(key, Run{frame_, frame_});
    Run& run = it->second;
    if (!added && run.last + 1 < frame_) run.first = frame_;  // a frame missed: a new run
    run.last = frame_;
    return frame_ - run.first + 1 >= kSteadyFrames;
}

void SteadySizes::EndFrame() {
    if (++frame_ % kSweepFrames != 0) return;
    std::erase_if(runs_, [this](const auto& item) { return item.second.last + kSweepFrames < frame_; });
}

}  // namespace engine
