#pragma once
// The one place the game reaches its SDKs:
//   Sdks::Publisher().Initialize();
//   Sdks::Mediation().onInterstitialAdClosedEvent.Add({this, "InterstitialAdClosedEvent"}, ...);
// The program picks simulated SDKs (UseSimulated); tests pick scripted ones (UseScripted)
// and fire events through the objects it returns. Either call replaces every SDK and drops
// callbacks still pending from the previous ones, so each test starts as a fresh launch.
// Until one of them is called, simulated SDKs in instant mode with no remote values serve.
#include <string>

#include "platform/sdk/ad_mode.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/callback_queue.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/publisher_sdk.h"
#include "platform/sdk/scripted_analytics_sdk.h"
#include "platform/sdk/scripted_mediation_sdk.h"
#include "platform/sdk/scripted_publisher_sdk.h"
#include "platform/sdk/scripted_social_sdk.h"
#include "platform/sdk/social_sdk.h"

namespace engine {

class SimulatedMediationSdk;
class SimulatedPublisherSdk;

class Sdks {
public:
    static PublisherSdk& Publisher();
    static MediationSdk& Mediation();
    static SocialSdk& Social();
    static AnalyticsSdk& Analytics();

    // Simulated ads of `mode`; remote values from the JSON file at `remoteConfigPath`
    // (empty: none, every key takes its default). A bad file is logged and ignored.
    static void UseSimulated(AdMode mode, const std::string& remoteConfigPath);

    struct Scripted {
        ScriptedPublisherSdk& publisher;
        ScriptedMediationSdk& mediation;
        ScriptedSocialSdk& social;
        ScriptedAnalyticsSdk& analytics;
    };
    static Scripted UseScripted();

    // Where the simulated analytics file goes (DATA_DIR); kept across Use* calls.
    static void SetDataDir(const std::string& directory);

    // The simulated SDKs, for the demo overlay; null while scripted ones serve.
    static SimulatedMediationSdk* SimulatedAds();
    static SimulatedPublisherSdk* SimulatedPublisher();

    // The queue that delivers every SDK callback.
    static CallbackQueue& Callbacks();
};

}  // namespace engine
