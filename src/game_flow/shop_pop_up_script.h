#pragma once
// The album's first-time pop-up: it pops up, flies beside the album icon, pulses there for a
// while, fades, and as it goes the icon is shown.
#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"

namespace smile {
using namespace engine;

class ShopPopUpScript : public ComponentOf<ShopPopUpScript, Behaviour> {
public:
    ENGINE_COMPONENT(ShopPopUpScript)

    static constexpr std::int64_t kShownMillis = 2000;
    // Where it rests, from the icon's local position: right of the icon, a little lower, so
    // its pointing edge meets the icon in the left-hand column.
    static constexpr Vector3 kBesideIcon{287.7481f + 50, -52.1f, 0};

    Vector3 startPos;
    ObjectRef<GameObject> shopIcon;
    bool jumping = false;
    std::int64_t liveTimer = 0;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Pulse();

    bool fading_ = false;
};

}  // namespace smile
