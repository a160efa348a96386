#pragma once
// The idle countdown plate: "Ads In 5" down to 1, a second each, then an interstitial. The
// game flow shows it after a spell without touches; a touch or a lost interstitial ends it.
#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/time/coroutine.h"

namespace smile {
using namespace engine;

class NoTouchPlashS : public ComponentOf<NoTouchPlashS, Behaviour> {
public:
    ENGINE_COMPONENT(NoTouchPlashS)

    // A plate that shows in the same band (a hard level's countdown): side by side while both show.
    ObjectRef<RectTransform> neighbour;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Coroutine Countdown();
    void SetCount(std::int64_t seconds);
    void ShareBand(bool apart);
};

}  // namespace smile
