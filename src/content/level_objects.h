#pragma once
// Turns the level content of one list into its level objects: children of the list object
// named by their index ("levels/12"), inactive until the game flow starts them.
#include <vector>

#include "content/level_content.h"

namespace engine {
class GameObject;
}

namespace smile {

void BuildLevelList(engine::GameObject* listParent, const std::vector<LevelContent>& levels);

}  // namespace smile
