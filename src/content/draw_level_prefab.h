#pragma once
// A draw level's object: its DrawScript, and its picture (DrawLevelPicture), put in when the
// level is first needed.
namespace engine {
class GameObject;
}

namespace smile {

struct LevelContent;

// False when the content is not a draw level.
bool AddDrawLevel(engine::GameObject* level, const LevelContent& content);

}  // namespace smile
