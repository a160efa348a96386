#pragma once
// The level objects of the two bonus levels: the manager with its sprite lists.
namespace engine {
class GameObject;
}

namespace smile {

struct LevelContent;

// False when the content is not a bonus level.
bool AddBonusLevel(engine::GameObject* level, const LevelContent& content);

}  // namespace smile
