#pragma once
// The constructor levels' field "Constuctor" under the game flow's `fields`: the target
// "Main" on a large plate above six parts "part0".."part5" in two rows. A part draws its
// emoji itself (tag "Smile", a box collider for the ray); child 0 is its orange selection
// ring, child 1 the red cross of a wrong pick, then its white plate.
namespace engine {
class GameObject;
}

namespace smile {

// World size of a part's emoji before its scale: constructor emojis are made this size.
inline constexpr float kConstructorEmojiSize = 0.8f;

// Inactive; a constructor level deals and shows it.
void BuildConstructorField(engine::GameObject* fieldsParent);

}  // namespace smile
