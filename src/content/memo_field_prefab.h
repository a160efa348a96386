#pragma once
// The memo levels' field "Memo3_3" under the game flow's `fields`: six cards in two rows,
// "card0".."card5". A card draws its face itself (tag "Smile", a box collider for the ray);
// child 0 is the white card it lies on, child 1 the blue back that covers a face-down card.
namespace engine {
class GameObject;
}

namespace smile {

// World size of a card's face before the card's scale: memo emojis are made this size.
inline constexpr float kMemoFaceSize = 0.85f;

// Inactive; a memo level deals and shows it.
void BuildMemoField(engine::GameObject* fieldsParent);

}  // namespace smile
