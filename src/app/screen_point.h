#pragma once
// Where an object shows on screen, in screen pixels (bottom-left origin): the centre of its
// rect through its canvas for UI objects, its renderer's centre (or position) through the
// main camera for world objects.
#include <optional>

#include "platform/core/game_object.h"

namespace smile {

class ScreenPoint {
public:
    static std::optional<engine::Vector2> Of(const engine::GameObject& object);
};

}  // namespace smile
