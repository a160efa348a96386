#pragma once
// The wheel's pointer. Its trigger reads the sector under it: the last sector it came to
// touch is the prize; each peg it meets while the wheel turns makes it click aside.
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/physics/i_trigger_handler_2d.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class SinglePriceZone;
class SpinWheel;

class FortuneWheelArrow : public ComponentOf<FortuneWheelArrow, Behaviour>, public ITriggerHandler2D {
public:
    ENGINE_COMPONENT(FortuneWheelArrow)

    ObjectRef<SpinWheel> spinWheel;

    SinglePriceZone* GetSelectedPrice() const { return _selectedPriceZone.get(); }
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    void Skip();

    ObjectRef<SinglePriceZone> _selectedPriceZone;
};

}  // namespace smile::ZindleMetaGame
