/*
 * Lights, dims and presses one multiplier block. Awake remembers each face's colour, and the four
 * switching methods derive the new look from those colours through Light; the two emission methods
 * also move the block.
 */
#include "game_flow/multiplier_block.h"

#include <algorithm>

#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace smile {
namespace {
constexpr float kEmission = 0.1f, kDimmed = 0.7f, kPressed = -0.05f;
}  // namespace

void MultiplierBlock::Awake() {
    // A missing face still takes a slot, so both lists keep the same indexes.
    for (const ObjectRef<Image>& face : _meshRenderer) _defColors.push_back(face ? face->color : Color::white());
}

// Emission adds light on top of the colour; the indirect intensity scales it.
void MultiplierBlock::Light(float emission, float intensity) {
    for (std::size_t i = 0; i < _meshRenderer.size() && i < _defColors.size(); ++i) {
        Image* face = _meshRenderer[i];
        if (!face) continue;
        // Starting from the remembered colour keeps repeated calls from piling up: 0.5 becomes 0.6
        // when lit and 0.35 when dimmed.
        const Color c = _defColors[i];
        face->color = Color(std::min(1.f, c.r * intensity + emission), std::min(1.f, c.g * intensity + emission),
                            std::min(1.f, c.b * intensity + emission), c.a);
    }
}

void MultiplierBlock::SwitchColorEmission() {
    Light(kEmission, 1);
    transform()->DOLocalMoveY(kPressed * kUnit, 0.1f);
}

void MultiplierBlock::ColorEmissionToDef() {
    Light(0, 1);
    transform()->DOLocalMoveY(0, 0.1f);
}

void MultiplierBlock::SwitchColor() { Light(0, kDimmed); }

void MultiplierBlock::ColorToDef() { Light(0, 1); }

}  // namespace smile
