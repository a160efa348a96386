#pragma once
// Which sprites have been drawn at one size for a while: one resting on screen can be drawn
// from a copy at that size, while one that grows or shrinks keeps its shrunk copy. Keys are
// the caller's (a sprite's cache key with its drawn size).
#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

class SteadySizes {
public:
    static constexpr std::uint64_t kSteadyFrames = 20;

    // Notes `key` as drawn in this frame; true once it has been drawn in each of the last
    // kSteadyFrames frames, this one included.
    bool Drawn(const std::string& key);
    void EndFrame();

private:
    struct Run {
        std::uint64_t first = 0, last = 0;  // frames
    };
    std::unordered_map<std::string, Run> runs_;
    std::uint64_t frame_ = 1;
};

}  // namespace engine
