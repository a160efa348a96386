/*
 * Sets the camera's orthographic size, which is half the view's height: 1920 pixels at 100 per
 * unit give 9.6.
 */
#include "game_flow/camera_size_to_height.h"

#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace smile {

void CameraSizeToHeight::CalculateSize() {
    if (!calculateSize) return;
    gameObject()->GetComponent<Camera>()->orthographicSize = spriteHeight * sizeMultiplier / (pixelPerUnit * 2);
    calculateSize = false;
}

}  // namespace smile
