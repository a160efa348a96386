#pragma once
// The idle countdown plate: "Ads In 5" down to 1, a second each, then an interstitial. The
// game flow shows it after a spell without touches; a touch or a lost interstitial ends it.
#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/time/coroutine.h"

namespace smile {
using namespace engine;

class NoTouchPlashS : public ComponentOf<NoTouchPlashS, Behaviour> {
public:
    ENGINE_COMPONENT(NoTouchPlashS)

    void OnEnable() override;
    void Update() override;

private:
    Coroutine Countdown();
    void SetCount(std::int64_t seconds);
};

}  // namespace smile
