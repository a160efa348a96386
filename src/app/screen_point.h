#pragma once
// Where an object shows on screen, in screen pixels (bottom-left origin): the centre of its
// rect through its canvas for UI objects, its renderer's centre (or position) through the
// camera that sees it (the main camera, or the meta board's) for world objects.
#include <optional>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace smile {

class ScreenPoint {
public:
    static std::optional<engine::Vector2> Of(const engine::GameObject& object);
    // The topmost enabled camera whose view holds `world`; the main camera when none does.
    static const engine::Camera* CameraFor(engine::Vector3 world);
};

}  // namespace smile
