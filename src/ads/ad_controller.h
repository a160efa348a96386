#pragma once
// Rewarded videos shown for a caller's own placement through the publisher SDK; the caller's
// action runs when the publisher reports the pay. Used by the lives panel.
#include <functional>
#include <memory>
#include <string>

namespace smile {

class ADController {
public:
    using Action = std::function<void()>;

    // Made on first use.
    static ADController& Instance();

    Action adAction;
    std::string adPlacement;  // the video adAction waits for

    void Initialize();
    // No availability check: the caller's button already waited for one.
    void ShowRewardAD(const std::string& placement, Action action);
    // Runs the action only for its own video: a video that never paid must not have its
    // action run later by the pay of some other video.
    void Reward(const std::string& placement);

private:
    static std::unique_ptr<ADController> instance;
    static const bool resetOnLaunch;
};

}  // namespace smile
