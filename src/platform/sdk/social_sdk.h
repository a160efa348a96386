#pragma once
// The social SDK: started once with the game; told each time the app becomes active.
#include <functional>

namespace engine {

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    // `onInitialized` runs on a later frame once the SDK is up.
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace engine
