#pragma once
// Puts the chosen pencil on the cursor that follows the finger on the line levels.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/render/sprite_renderer.h"

namespace smile {
using namespace engine;

class SwitchPencils : public ComponentOf<SwitchPencils, Behaviour> {
public:
    ENGINE_COMPONENT(SwitchPencils)

    std::vector<Sprite> pencils;
    ObjectRef<SpriteRenderer> spriteRenderer;
    Sprite defSprite;

    void Activate(int num);
    void Deactivate();
};

}  // namespace smile
