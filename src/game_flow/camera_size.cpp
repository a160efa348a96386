#include "game_flow/camera_size.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace smile {

void CameraSize::Awake() { SetCameraSize(); }

void CameraSize::Update() {
    if (fittedScreen_ != Screen::sizeVersion()) SetCameraSize();
}

void CameraSize::SetCameraSize() {
    Camera* camera = Camera::main();
    if (!camera) return;  // not enabled yet; Update fits it on the first frame
    fittedScreen_ = Screen::sizeVersion();
    GameAspect = GameWidth / GameHeight;
    const float a = camera->aspect();
    ScreenWidth = GameWidth;
    ScreenHeight = GameWidth / a;
    ScreenAspect = a;
    camera->orthographicSize = ScreenWidth / std::sqrt(a);
}

}  // namespace smile
