#pragma once
// The field sets of the line levels: one object per layout ("Set3_3" … "Set5_5_5", the
// circles "Set_Circle3_3" and "Set_Circle6_6" round "Point_Circle" on the board "Square",
// "Set_Painting") under the game flow's `fields`, each holding its emoji slots "f0"..,
// "s0".., "t0"..; the column sets from left to right. A slot draws its emoji itself (the level sets the sprite), is tagged "Smile"
// with a collider for picking, and has the selection marker as its first child.
namespace engine {
class GameObject;
}

namespace smile {

// Builds every set, inactive; a level activates the one it needs.
void BuildFieldSets(engine::GameObject* fieldsParent);

}  // namespace smile
