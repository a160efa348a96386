#pragma once
// A rewarded button's two looks: not ready until some video has been available, ready from
// then on for the rest of the run.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/render/ui/button.h"
#include "platform/sdk/ad_info.h"

namespace smile {
using namespace engine;

class ADReadyChecker : public ComponentOf<ADReadyChecker, Behaviour> {
public:
    ENGINE_COMPONENT(ADReadyChecker)

    ObjectRef<GameObject> adNotReadyObject;
    ObjectRef<GameObject> adReadyObject;
    ObjectRef<Button> adButton;  // may be empty
    static bool adReady;

    void OnEnable() override;
    void AdReady();
    void RewardedVideoAdAvailable(const AdInfo& adInfo);
};

}  // namespace smile
