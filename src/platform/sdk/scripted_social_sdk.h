#pragma once
#include <functional>

#include "platform/sdk/callback_queue.h"
#include "platform/sdk/social_sdk.h"

namespace engine {

// The social SDK for tests: Init waits until the test calls FinishInit.
class ScriptedSocialSdk : public SocialSdk {
public:
    explicit ScriptedSocialSdk(CallbackQueue& queue) : queue_(queue) {}

    int initCalls = 0;
    int activations = 0;
    // Marks the SDK initialised and runs Init's callback on the next frame.
    void FinishInit();

    void Init(std::function<void()> onInitialized) override {
        ++initCalls;
        pending_ = std::move(onInitialized);
    }
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override { ++activations; }

private:
    CallbackQueue& queue_;
    std::function<void()> pending_;
    bool initialized_ = false;
};

}  // namespace engine
