#pragma once
// How the autoplay bot plays an encircle level: a narrow loop round a first-column emoji and
// a second-column one still standing, partners or (for a mistake) not. The loop hugs the
// line between the two, so it meets no other emoji on the way.
#include <optional>
#include <random>
#include <vector>

#include "platform/core/math.h"

namespace smile {

class LevelManagerPaintingEncircle;

class EncirclePlayer {
public:
    // The corners of the loop, in world units; nothing while the level takes no stroke.
    static std::optional<std::vector<engine::Vector3>> NextLoop(const LevelManagerPaintingEncircle& level, bool mistake,
                                                                std::mt19937& rng);
    // A closed loop round the line from a to b, `radius` away from it.
    static std::vector<engine::Vector3> LoopRound(engine::Vector3 a, engine::Vector3 b, float radius);
};

}  // namespace smile
