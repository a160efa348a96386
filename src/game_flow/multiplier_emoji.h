#pragma once
// The emoji of the win screen that swings over the multiplier blocks. The claim button
// always names the factor of the block under it; the claim drops it onto that block.
// Drawn flat, it gets its depth from its motion: it turns, tilts and grows as it nears.
#include <vector>

#include "game_flow/multiplier_block.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/render/ui/text.h"

namespace smile {
using namespace engine;

class MultiplierEmoji : public ComponentOf<MultiplierEmoji, Behaviour> {
public:
    ENGINE_COMPONENT(MultiplierEmoji)

    static constexpr float kRestScale = 2.15f;
    // How far down it looks for a block.
    static constexpr float kRayLength = 6 * MultiplierBlock::kUnit;

    float amplitude = 130;    // canvas units; the sideways swing is twice this
    float frequency = 3;      // radians per second of the depth swing
    float amplitudeRY = 30;   // degrees
    float amplitudeRZ = 12;
    ObjectRef<Text> buttonText;
    std::vector<ObjectRef<MultiplierBlock>> blocks;
    bool IsAd = false;  // claimed: a video follows when the screen closes
    Event<int> Multiplier;
    Event<> DeactivateButton;

    void Awake() override;
    void FixedUpdate() override;
    void Choose();
    void Reset();

private:
    void Swing();
    void LookDown();
    void Land(ObjectRef<MultiplierBlock> block);

    Vector3 _startPos, _startRot;
    bool _isMove = true;
    ObjectRef<MultiplierBlock> _multiplierBlock;
};

}  // namespace smile
