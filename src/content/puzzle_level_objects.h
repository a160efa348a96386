#pragma once
// Puts the manager of a drag, memo or constructor level on its level object, with the
// pictures its content names.
#include "content/level_content.h"

namespace engine {
class GameObject;
}

namespace smile {

// False when the content is of another level type.
bool AddPuzzleLevel(engine::GameObject* level, const LevelContent& content);

}  // namespace smile
