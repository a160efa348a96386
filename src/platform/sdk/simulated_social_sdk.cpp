/*
 * Comes up through one posted callback, which sets the flag before calling `done`, so code inside
 * it already sees IsInitialized return true.
 */
#include "platform/sdk/simulated_social_sdk.h"

#include "platform/core/log.h"

namespace engine {

void SimulatedSocialSdk::Init(std::function<void()> onInitialized) {
    queue_.Post([this, done = std::move(onInitialized)] {
        initialized_ = true;
        if (done) done();
    });
}

void SimulatedSocialSdk::ActivateApp() { Log::Info("Social SDK: app activated"); }

}  // namespace engine
