#pragma once
// A draw level's object: a white card, the blank page of the picture, one child per region
// (tag "Smile", a polygon collider round what shows of it, its paint hidden until tapped),
// the ink lines over the regions and the picture's details over everything.
namespace engine {
class GameObject;
}

namespace smile {

struct LevelContent;

// False when the content is not a draw level.
bool AddDrawLevel(engine::GameObject* level, const LevelContent& content);

}  // namespace smile
