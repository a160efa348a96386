#include "game_flow/camera_size.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace smile {

void CameraSize::Awake() { SetCameraSize(); }

void CameraSize::Update() {
    if (fittedScreen_ != Screen::sizeVersion()) SetCameraSize();
}

void CameraSize::SetCameraSize() {
    // Its own camera where it has one: the merge board's camera fitting the main one gave the
    // level the board's size once the board had been open.
    Camera* camera = gameObject()->GetComponent<Camera>();
    if (!camera) camera = Camera::main();
    if (!camera) return;  // not enabled yet; Update fits it on the first frame
    fittedScreen_ = Screen::sizeVersion();
    GameAspect = GameWidth / GameHeight;
    const float a = camera->aspect();
    ScreenWidth = GameWidth;
    ScreenHeight = GameWidth / a;
    ScreenAspect = a;
    // The width rule suits phones, but on a wider window it shrinks the view below the
    // play area's height and the top and bottom rows fall off; there the height is kept and
    // the background fills the sides.
    camera->orthographicSize = std::max(ScreenWidth / std::sqrt(a), GameHeight / 2);
}

}  // namespace smile
