#pragma once
// The publisher SDK as the game sees it: start-up, remote configuration, level progress
// notifications, banners, rewarded videos, the cross-promotion widget and the privacy
// entries. Every event and completion callback arrives on the main thread at the start of
// a later frame, never inside the call that asked for it.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/event.h"

namespace engine {

enum class BannerSize { Smart };  // adaptive to the screen width
enum class BannerPosition { Bottom, Top };

class PublisherSdk {
public:
    using Completion = std::function<void()>;

    virtual ~PublisherSdk() = default;

    // After Initialize: whether the SDK loaded (and the reason when it did not).
    Event<bool, const std::string&> onLoadedEvent;
    // After the loaded event: the services are ready and the game may start.
    Event<> onReadyEvent;
    // A rewarded video paid, whichever SDK showed it; carries the placement name.
    Event<const std::string&> onRewardedVideoRewardedEvent;

    // Starts the SDK; the loaded and then the ready event follow.
    virtual void Initialize() = 0;

    // The remote configuration's integer for `key`, or `defaultValue` when it has none.
    virtual int GetRemoteInt(const std::string& key, int defaultValue) const = 0;

    // Level progress. `done` runs exactly once, on a later frame, after the SDK has
    // handled the notification; the game's next step often waits for it.
    virtual void LevelStarted(std::int64_t levelNumber, const std::string& customText, Completion done) = 0;
    virtual void LevelCompleted(std::int64_t levelNumber, const std::string& customText, Completion done) = 0;
    virtual void LevelFailed(std::int64_t levelNumber, const std::string& customText, Completion done) = 0;
    virtual void LevelSkipped(std::int64_t levelNumber, const std::string& customText, Completion done) = 0;

    // Banners: the mediation SDK's banner events report the load; DisplayBanner shows a
    // loaded banner (and does nothing before one has loaded).
    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    // Asks the mediation SDK behind this one to load an interstitial.
    virtual void LoadInterstitial() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    // Shows a rewarded video with no availability check of its own; the mediation SDK's
    // rewarded events follow, and onRewardedVideoRewardedEvent when it pays.
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    // The cross-promotion widget; when absent, showing and hiding do nothing.
    virtual bool HasCrossPromo() const = 0;
    virtual void ShowCrossPromo() = 0;
    virtual void HideCrossPromo() = 0;

    // Privacy: whether the system's tracking-authorization prompt applies here, the
    // prompt itself, and the privacy policy page.
    virtual bool IsTrackingAuthorizationRequired() const = 0;
    virtual void RequestTrackingAuthorization() = 0;
    virtual void OpenPrivacyPolicy() = 0;
};

}  // namespace engine
