#pragma once
// Sizes the camera on its object so a sprite `spriteHeight` pixels high fills the view's
// height (times `sizeMultiplier`). Done once.
#include "platform/core/behaviour.h"

namespace smile {
using namespace engine;

class CameraSizeToHeight : public ComponentOf<CameraSizeToHeight, Behaviour> {
public:
    ENGINE_COMPONENT(CameraSizeToHeight)

    float sizeMultiplier = 1;
    float pixelPerUnit = 100;
    float spriteHeight = 100;
    bool calculateSize = true;

    void Awake() override { CalculateSize(); }
    void CalculateSize();
};

}  // namespace smile
