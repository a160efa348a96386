/*
 * Owns the single live set of SDKs and the queue they share, each a function-local static built on
 * first use. The four interface getters go through Live, which ensures the overlay's frame hook
 * before returning the current set. Switching sets builds the new one completely, then Replace
 * clears the queue, destroys the old SDKs in a fixed order and moves the new ones in.
 */
#include "platform/sdk/sdks.h"

#include <memory>

#include "platform/core/world_hook.h"
#include "platform/sdk/remote_config.h"
#include "platform/sdk/simulated_ad_overlay.h"
#include "platform/sdk/simulated_analytics_sdk.h"
#include "platform/sdk/simulated_mediation_sdk.h"
#include "platform/sdk/simulated_publisher_sdk.h"
#include "platform/sdk/simulated_social_sdk.h"

namespace engine {
namespace {

// The raw pointers own nothing: they point to the same objects as mediation and publisher, under
// their concrete types, and stay null in a scripted set.
struct Services {
    std::unique_ptr<MediationSdk> mediation;
    std::unique_ptr<AnalyticsSdk> analytics;
    std::unique_ptr<PublisherSdk> publisher;  // after the two it may refer to
    std::unique_ptr<SocialSdk> social;
    SimulatedMediationSdk* simulatedAds = nullptr;
    SimulatedPublisherSdk* simulatedPublisher = nullptr;
};

std::string& DataDir() {
    static std::string dir;
    return dir;
}

Services& Current();

void Replace(Services next) {
    // Pending callbacks point into the SDKs being replaced.
    Sdks::Callbacks().Clear();
    Services& current = Current();
    // The explicit resets are needed because the move assignment below works in declaration order:
    // it would destroy the old mediation and analytics while the old publisher still refers to
    // them.
    current.social.reset();
    current.publisher.reset();  // before what it refers to
    current = std::move(next);
}

Services MakeSimulated(AdMode mode, const std::string& remoteConfigPath) {
    CallbackQueue& q = Sdks::Callbacks();
    Services s;
    auto mediation = std::make_unique<SimulatedMediationSdk>(mode, q);
    auto analytics = std::make_unique<SimulatedAnalyticsSdk>();
    if (!DataDir().empty()) analytics->SetDirectory(DataDir());
    RemoteConfig config = remoteConfigPath.empty() ? RemoteConfig{} : RemoteConfig::Load(remoteConfigPath);
    // The publisher refers to the two objects, not to the unique_ptrs, so moving the pointers into
    // the Services leaves its references and the raw pointers valid.
    auto publisher = std::make_unique<SimulatedPublisherSdk>(*mediation, *analytics, q, std::move(config));
    s.simulatedAds = mediation.get();
    s.simulatedPublisher = publisher.get();
    s.mediation = std::move(mediation);
    s.analytics = std::move(analytics);
    s.publisher = std::move(publisher);
    s.social = std::make_unique<SimulatedSocialSdk>(q);
    return s;
}

Services& Current() {
    // MakeSimulated asks for the queue while this static is being built, so the queue is finished
    // first and, at exit, outlives the SDKs that were given it.
    static Services services = MakeSimulated(AdMode::Instant, "");
    return services;
}

// Every use of the SDKs keeps the demo overlay following the current world.
Services& Live() {
    static WorldHook overlay(&World::onFrameStart, [] { SimulatedAdOverlay::Sync(); });
    overlay.Ensure();
    return Current();
}

}  // namespace

CallbackQueue& Sdks::Callbacks() {
    static CallbackQueue queue;
    return queue;
}

PublisherSdk& Sdks::Publisher() { return *Live().publisher; }
MediationSdk& Sdks::Mediation() { return *Live().mediation; }
SocialSdk& Sdks::Social() { return *Live().social; }
AnalyticsSdk& Sdks::Analytics() { return *Live().analytics; }
SimulatedMediationSdk* Sdks::SimulatedAds() { return Live().simulatedAds; }
SimulatedPublisherSdk* Sdks::SimulatedPublisher() { return Current().simulatedPublisher; }

void Sdks::UseSimulated(AdMode mode, const std::string& remoteConfigPath) {
    Replace(MakeSimulated(mode, remoteConfigPath));
    // Installs the overlay hook now rather than at the game's first use of an SDK.
    Live();
}

Sdks::Scripted Sdks::UseScripted() {
    CallbackQueue& q = Callbacks();
    auto publisher = std::make_unique<ScriptedPublisherSdk>(q);
    auto mediation = std::make_unique<ScriptedMediationSdk>(q);
    auto social = std::make_unique<ScriptedSocialSdk>(q);
    auto analytics = std::make_unique<ScriptedAnalyticsSdk>();
    // Taken while the concrete types are still known. The objects stay where they are when the
    // pointers move, so the handles last until the next UseSimulated or UseScripted call destroys
    // the SDKs.
    Scripted handles{*publisher, *mediation, *social, *analytics};
    Services s;
    s.publisher = std::move(publisher);
    s.mediation = std::move(mediation);
    s.social = std::move(social);
    s.analytics = std::move(analytics);
    Replace(std::move(s));
    return handles;
}

void Sdks::SetDataDir(const std::string& directory) {
    DataDir() = directory;
    // The stored directory serves later simulated sets; this line also updates the set in use.
    // With scripted analytics the cast gives null and only the stored value changes.
    if (auto* a = dynamic_cast<SimulatedAnalyticsSdk*>(Current().analytics.get())) a->SetDirectory(directory);
}

}  // namespace engine
