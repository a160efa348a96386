#pragma once
// Sends a burst of flying stars a moment after its object is shown: the "+10" of the win
// panel pays its stars visibly into the counter.
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"

namespace smile {
using namespace engine;

class PoolStarsUI;

class BurstOnShow : public ComponentOf<BurstOnShow, Behaviour> {
public:
    ENGINE_COMPONENT(BurstOnShow)

    ObjectRef<PoolStarsUI> pool;
    float delay = 0.35f;

    void OnEnable() override;
};

}  // namespace smile
