#pragma once
#include "platform/sdk/callback_queue.h"
#include "platform/sdk/social_sdk.h"

namespace engine {

// Comes up on the next frame; activations are only logged.
class SimulatedSocialSdk : public SocialSdk {
public:
    explicit SimulatedSocialSdk(CallbackQueue& queue) : queue_(queue) {}

    void Init(std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override;

private:
    CallbackQueue& queue_;
    bool initialized_ = false;
};

}  // namespace engine
