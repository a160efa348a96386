#pragma once
// One falling emoji of the minigame: it falls off the bottom, or a tap bursts it and sends
// its stars flying to the counter.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace smile {
using namespace engine;

class FallBall : public ComponentOf<FallBall, Behaviour> {
public:
    ENGINE_COMPONENT(FallBall)

    static constexpr float kFallDistance = 20, kFallSeconds = 12, kGoneBelowY = -10;
    static constexpr int kStarsPerTap = 2;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void Tap();

private:
    bool UnderPointer() const;
    void Burst();
    void SendStars() const;

    bool tapped_ = false;
};

}  // namespace smile
