#pragma once
// The game flow's scene (GameFlowScene) seen from the ad front: the publisher's ready event
// and the mediation SDK's events fired the way the SDKs deliver them, at the next frame.
//
//   class MyTest : public AdFrontScene {};
//   TEST_F(MyTest, ...) { Ready(); Fire(mediation->onInterstitialAdClosedEvent, Info()); ... }
#include "platform/sdk/ad_error.h"
#include "platform/sdk/ad_info.h"
#include "platform/sdk/ad_placement.h"
#include "support/game_flow_scene.h"

class AdFrontScene : public GameFlowScene {
protected:
    // The publisher SDK reports ready; the ad front starts the game in that frame.
    void Ready() {
        publisher->Fire(publisher->onReadyEvent);
        Frame();
    }
    // Raises a mediation event and runs the frame that delivers it.
    template <class... Args, class... Values>
    void Fire(const engine::Event<Args...>& event, Values... values) {
        mediation->Fire(event, values...);
        Frame();
    }
    static engine::AdInfo Info() { return {"", ""}; }
    static engine::AdError Error(int code) { return {code, ""}; }
    static engine::AdPlacement Placement(const std::string& name) { return {name, "reward", 1}; }
};
