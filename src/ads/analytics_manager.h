#pragma once
// Starts the social and analytics SDKs with the game and tells the social SDK each time the
// app becomes active again.
#include "platform/core/behaviour.h"

namespace smile {
using namespace engine;

class AnalyticsManager : public ComponentOf<AnalyticsManager, Behaviour> {
public:
    ENGINE_COMPONENT(AnalyticsManager)

    void Awake() override;
    void OnDestroy() override;
    // The app went to the background (true) or came back (false).
    void OnApplicationPause(bool pauseStatus);

private:
    static void ActivateIfInitialized();
};

}  // namespace smile
