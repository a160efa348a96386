#pragma once
// One block under the win screen's swinging emoji: the factor it gives, where the emoji
// lands on it, and its light: brighter while the emoji hovers over it, dimmer once another
// block was chosen.
#include <vector>

#include "game_flow/spark_burst.h"
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/render/ui/image.h"

namespace smile {
using namespace engine;

class MultiplierBlock : public ComponentOf<MultiplierBlock, Behaviour> {
public:
    ENGINE_COMPONENT(MultiplierBlock)

    // Canvas units per unit of the block's height: its moves are told in those units.
    static constexpr float kUnit = 100;

    int MultiplierValue = 2;
    ObjectRef<Transform> Point;
    ObjectRef<SparkBurst> ParticleSystem;
    // The lit faces; the label is left out, so it stays readable in every light.
    std::vector<ObjectRef<Image>> _meshRenderer;

    void Awake() override;
    void SwitchColorEmission();
    void ColorEmissionToDef();
    void SwitchColor();
    void ColorToDef();

private:
    void Light(float emission, float intensity);
    std::vector<Color> _defColors;
};

}  // namespace smile
