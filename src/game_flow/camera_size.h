#pragma once
// Fits the main camera to the designed play area's width, whatever the screen's shape, so
// the emoji columns never fall off the sides of a narrow phone; never shows less than the
// play area's height, so a wide window keeps every row.
#include "platform/core/behaviour.h"

namespace smile {
using namespace engine;

class CameraSize : public ComponentOf<CameraSize, Behaviour> {
public:
    ENGINE_COMPONENT(CameraSize)

    float GameWidth = 0, GameHeight = 0;  // world units
    // Worked out by SetCameraSize.
    float GameAspect = 0, ScreenWidth = 0, ScreenHeight = 0, ScreenAspect = 0;

    void Awake() override;
    // A desktop window can change shape while the game runs; a phone's screen never does.
    void Update() override;
    void SetCameraSize();

private:
    int fittedScreen_ = -1;  // Screen::sizeVersion() of the last fit
};

}  // namespace smile
