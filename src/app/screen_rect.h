#pragma once
// The rectangle an object takes on screen, in screen pixels (bottom-left origin): its rect
// through its canvas for UI objects, its sprite's corners through the main camera for sprite
// renderers; nothing for objects that show no area of their own.
#include <optional>

#include "platform/core/game_object.h"

namespace smile {

class ScreenRect {
public:
    static std::optional<engine::Rect> Of(const engine::GameObject& object);
};

}  // namespace smile
