#pragma once
// Builds the game's scene into a world at start-up.
#include <string>

namespace engine {
class World;
}

namespace smile {

struct SceneOptions {
    std::string contentDir;  // levels.json, tuning.json, remote_config.json
    bool headless = false;
};

void BuildScene(engine::World& world, const SceneOptions& options);

}  // namespace smile
