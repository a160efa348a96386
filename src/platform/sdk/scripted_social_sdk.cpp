/*
 * Posts the end of initialisation to the callback queue, setting the flag before the callback runs
 * so that the callback already sees IsInitialized return true.
 */
#include "platform/sdk/scripted_social_sdk.h"

#include <utility>

namespace engine {

void ScriptedSocialSdk::FinishInit() {
    // The exchange empties pending_, so a second FinishInit cannot run the same callback again.
    queue_.Post([this, done = std::exchange(pending_, nullptr)] {
        initialized_ = true;
        if (done) done();
    });
}

}  // namespace engine
