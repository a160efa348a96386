#pragma once
// The rating request: five stars to choose, then rate (the store page for a good rating)
// or close; either way the player goes on to the next level.
#include <array>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"

namespace smile {
using namespace engine;

inline constexpr const char* kStoreUrl = "market://details?id=com.smilelink.puzzle";

class TapStar : public ComponentOf<TapStar, Behaviour> {
public:
    ENGINE_COMPONENT(TapStar)

    int SetStar = 0;
    ObjectRef<GameObject> RateButton;
    std::array<ObjectRef<GameObject>, 5> stars;  // child 0 of each is its filled picture
    ObjectRef<GameObject> thanksYou;

    void OnEnable() override;
    void Tap(int idx);
    void RateMe();
    void Close();

private:
    void SetRateInteractable(bool on);
    void ShowFilled(int star, bool on);
};

}  // namespace smile
