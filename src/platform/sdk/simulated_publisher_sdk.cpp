/*
 * Puts the publisher's interface on top of the simulated mediation SDK, analytics and the callback
 * queue. Initialize starts the mediation and posts the loaded and ready events; level calls go to
 * the log and to analytics, then post their completion. Cross-promotion is a visibility flag, and
 * the page and permission calls leave a timed notice that is polled through notice(). The
 * mediation, analytics and queue are held by reference and must outlive this object.
 */
#include "platform/sdk/simulated_publisher_sdk.h"

#include "platform/core/log.h"
#include "platform/time/time.h"

namespace engine {

SimulatedPublisherSdk::SimulatedPublisherSdk(SimulatedMediationSdk& mediation, AnalyticsSdk& analytics,
                                             CallbackQueue& queue, RemoteConfig config)
    : mediation_(mediation), analytics_(analytics), queue_(queue), config_(std::move(config)) {
    // The publisher wraps the mediation SDK: every paid video is its notification too.
    mediation_.onRewardedVideoAdRewardedEvent.Add({this, "Rewarded"}, [this](const AdPlacement& p, const AdInfo&) {
        // Runs inside the mediation's own reward event and passes on the placement name alone.
        onRewardedVideoRewardedEvent.Invoke(p.placementName);
    });
}

void SimulatedPublisherSdk::Initialize() {
    // A second run would start the mediation again and post the loaded and ready events twice.
    if (initialized_) {
        Log::Warn("Publisher SDK: Initialize called again; ignored");
        return;
    }
    initialized_ = true;
    // Rewarded video has its own timing: in demo mode it fills after 1 s, well past the ready
    // event at 0.3 s, and with no fill it never does. A ready listener cannot count on a video.
    mediation_.Start();
    queue_.Post([this] { onLoadedEvent.Invoke(true, ""); }, LoadedDelay);
    queue_.Post(
        [this] {
            Log::Info("Publisher SDK: ready (simulated, ads " + std::string(AdModeName(mediation_.mode())) + ")");
            onReadyEvent.Invoke();
        },
        ReadyDelay);
}

// Shared by the four level calls. LevelStarted(7, "a") logs "level started 7" and sends the event
// level_started with level 7 and custom "a". An empty completion is allowed and posts nothing.
void SimulatedPublisherSdk::Level(const char* what, std::int64_t levelNumber, const std::string& customText,
                                  Completion done) {
    Log::Info(std::string("Publisher SDK: level ") + what + " " + std::to_string(levelNumber));
    analytics_.LogEvent(std::string("level_") + what, {{"level", levelNumber}, {"custom", customText}});
    if (done) queue_.Post(std::move(done));
}

void SimulatedPublisherSdk::LevelStarted(std::int64_t n, const std::string& text, Completion done) {
    Level("started", n, text, std::move(done));
}
void SimulatedPublisherSdk::LevelCompleted(std::int64_t n, const std::string& text, Completion done) {
    Level("completed", n, text, std::move(done));
}
void SimulatedPublisherSdk::LevelFailed(std::int64_t n, const std::string& text, Completion done) {
    Level("failed", n, text, std::move(done));
}
void SimulatedPublisherSdk::LevelSkipped(std::int64_t n, const std::string& text, Completion done) {
    Level("skipped", n, text, std::move(done));
}

void SimulatedPublisherSdk::LoadBanner(BannerSize, BannerPosition position) {
    // The simulation has one strip, at the bottom, whatever size is asked.
    if (position != BannerPosition::Bottom) Log::Warn("Publisher SDK: only bottom banners are simulated");
    mediation_.LoadBanner();
}

void SimulatedPublisherSdk::ShowCrossPromo() {
    // Logs only when the tile goes from hidden to shown, so repeated calls do not fill the log.
    if (!crossPromoVisible_) Log::Info("Publisher SDK: cross-promotion shown");
    crossPromoVisible_ = true;
}

void SimulatedPublisherSdk::HideCrossPromo() { crossPromoVisible_ = false; }

void SimulatedPublisherSdk::OpenCrossPromo() { ShowNotice("more games page (simulated)"); }

void SimulatedPublisherSdk::ShowNotice(std::string text) {
    Log::Info("Publisher SDK: " + text);
    notice_ = std::move(text);
    noticeUntil_ = Time::unscaledTime() + NoticeSeconds;
}

void SimulatedPublisherSdk::RequestTrackingAuthorization() {
    ShowNotice("tracking permission asked (simulated: allowed)");
}

void SimulatedPublisherSdk::OpenPrivacyPolicy() { ShowNotice("privacy policy page (simulated)"); }

// Expiry is judged on reading; the old text stays stored but is no longer returned.
std::string SimulatedPublisherSdk::notice() const {
    return Time::unscaledTime() < noticeUntil_ ? notice_ : std::string();
}

}  // namespace engine
