#pragma once
// Builds the game's scene into a world at start-up.
#include <functional>
#include <string>
#include <vector>

#include "ads/debug_branch.h"

namespace engine {
class World;
}

namespace smile {

struct SceneOptions {
    std::string contentDir;  // levels.json, tuning.json, remote_config.json
    bool headless = false;
    // Does the emoji font draw this text? Content naming an emoji it lacks is refused.
    std::function<bool(const std::string&)> hasGlyph = [](const std::string&) { return true; };
    // The debug panel's rows and the file it keeps their values in; none without the file.
    std::vector<DebugBranch> debugBranches = {};
    std::string branchOverridesFile = {};
};

// Throws ContentError (content/content_error.h) when data/ holds content the game can't play.
void BuildScene(engine::World& world, const SceneOptions& options);

}  // namespace smile
