#pragma once
// The canvas field of the drag levels: three drop slots (shadow1..3) in a row above three
// draggable items (dragDrop1..3, each holder's child 1 the item), wired into the game flow.
// Everything starts hidden; a drag level shows and dresses it.
namespace engine {
class GameObject;
}

namespace smile {

class MainManager;

// Build it under the canvas before the win and fail panels, which cover it.
void BuildDragField(engine::GameObject* canvas, MainManager& mm);

}  // namespace smile
