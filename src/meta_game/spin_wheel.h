#pragma once
// The fortune wheel: a spin starts at a random speed and slows by a fixed amount each
// physics step; once it stops the pointer's sector is offered as the prize.
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/transform.h"
#include "platform/render/ui/button.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class FortuneWheelArrow;
class SinglePriceZone;
class UIController;

class SpinWheel : public ComponentOf<SpinWheel, Behaviour> {
public:
    ENGINE_COMPONENT(SpinWheel)

    float _minWheelSpeed = 8, _maxWheelSpeed = 10;  // degrees per physics step
    ObjectRef<Transform> wheelObj;
    float WheelSpeedLost = 0.05f;
    ObjectRef<FortuneWheelArrow> WheelArrow;
    float _wheelSpinWinDelay = 0.6f;
    ObjectRef<UIController> _uiController;
    ObjectRef<Button> buttonSpin;
    ObjectRef<ZindleMetaGame::SinglePriceZone> SinglePriceZone;

    void Start() override;
    void FixedUpdate() override;

    void ClickSpinWheel();
    // The spin itself; also the reward of "RV_SPIN_WHEEL".
    void Spin();
    void ShowSpinReward();
    bool IsSpinning() const { return _isSpinning; }
    // Turning, or its prize still to come.
    bool IsBusy() const { return _isSpinning || _spinSpeed > 0 || IsInvoking("ShowSpinReward"); }

private:
    float _spinSpeed = 0;
    bool _isSpinning = false;
};

}  // namespace smile::ZindleMetaGame
