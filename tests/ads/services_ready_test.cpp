// The ad front's start: what it listens to when created, and the readiness step with the
// remote values, the fixed values and the order in which the game start sees them.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "ads/ab_test_debug.h"
#include "ads/analytics_manager.h"
#include "ads/revive_panel.h"
#include "platform/core/branches.h"
#include "platform/services/application.h"
#include "support/ad_front_scene.h"
#include "support/log_capture.h"

using namespace smile;
using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// What the ad front holds at the moment a level object is switched on.
class ValuesProbe : public engine::ComponentOf<ValuesProbe, engine::Behaviour> {
public:
    ENGINE_COMPONENT(ValuesProbe)
    int timerLong = -1, skipTest = -1, progressBarTest = -1, soundTest = -1, googleTest = -1;
    // The starting values are the opposite of what the test expects, as are the -1s, so a probe
    // that was never switched on fails the checks.
    bool initNoTouch = true, closeRevarded = false;
    int bonusBranch = -1;
    // Copies the values at the moment of switching on, because the ad front changes several of
    // them later in the same readiness step.
    void OnEnable() override {
        const VideoScript& ad = *VideoScript::_instance;
        timerLong = ad.timerLong;
        skipTest = ad.skipTest;
        progressBarTest = ad.progressBarTest;
        soundTest = ad.soundTest;
        googleTest = ad.googleTest;
        initNoTouch = ad.initNoTouch;
        closeRevarded = ad.closeRevarded;
        // Goes through the branch's own method, so the probe sees the number the game would act on
        // and not the raw saved value.
        bonusBranch = ad.BonusAbTest->SetMeta();
    }
};

class ServicesReadyTest : public AdFrontScene {};

TEST_F(ServicesReadyTest, CreationListensToEveryAdEventAndStartsThePublisher) {
    EXPECT_EQ(VideoScript::_instance.get(), ad);
    EXPECT_EQ(publisher->initializeCalls, 1);
    EXPECT_FALSE(publisher->onLoadedEvent.empty());
    EXPECT_FALSE(publisher->onReadyEvent.empty());
    // Counts the handlers on each event. Exactly one is expected: none would lose the event, and
    // two would handle it twice.
    const std::vector<std::size_t> listeners = {
        mediation->onRewardedVideoAdOpenedEvent.size(),     mediation->onRewardedVideoAdClosedEvent.size(),
        mediation->onRewardedVideoAdShowFailedEvent.size(), mediation->onRewardedVideoAdRewardedEvent.size(),
        mediation->onRewardedVideoAdClickedEvent.size(),    mediation->onInterstitialAdOpenedEvent.size(),
        mediation->onInterstitialAdClickedEvent.size(),     mediation->onInterstitialAdShowSucceededEvent.size(),
        mediation->onInterstitialAdShowFailedEvent.size(),  mediation->onInterstitialAdClosedEvent.size(),
        mediation->onBannerAdLoadedEvent.size(),            mediation->onBannerAdLoadFailedEvent.size(),
        mediation->onBannerAdClickedEvent.size(),           mediation->onBannerAdScreenPresentedEvent.size(),
        mediation->onBannerAdScreenDismissedEvent.size(),   mediation->onBannerAdLeftApplicationEvent.size()};
    for (std::size_t n : listeners) EXPECT_EQ(n, 1u);
    // The scripted SDK keeps its own readiness on these four, before the ad front.
    for (std::size_t n : {mediation->onRewardedVideoAdAvailableEvent.size(), mediation->onRewardedVideoAdUnavailableEvent.size(),
                          mediation->onInterstitialAdReadyEvent.size(), mediation->onInterstitialAdLoadFailedEvent.size()})
        EXPECT_EQ(n, 2u);

    // Nothing starts before the ready event.
    Run(1);
    // A second has passed and still no level is chosen, so the start hangs on the ready event and
    // not on time.
    EXPECT_EQ(mm->curLevelObj.get(), nullptr);
    // 30 is the value from creation; readiness replaces it with 20, which the later tests use to
    // tell before from after.
    EXPECT_EQ(ad->timerLong, 30);
    EXPECT_FALSE(ad->closeRevarded);
}

TEST_F(ServicesReadyTest, ReadinessStartsTheGameWithTheFixedValues) {
    LogCapture log;
    // Sets readiness apart from creation by 3 s, so the stamp in lastInterstitial must come from
    // the readiness step.
    clock->AdvanceSeconds(3);
    Ready();
    EXPECT_EQ(mm->curLevelObj.get(), Level(mm->levels, 0));
    EXPECT_EQ(RevivePanel::Branch(), ABReviveTest::Control);
    // The default of -1 tells a saved 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt(kABRevive, -1), 0);
    EXPECT_EQ(ad->fonColorsTest, 1);
    EXPECT_EQ(ad->mapTest, 2);
    // The first interstitial is asked for at readiness, so one can be loaded before the game flow
    // first wants it.
    EXPECT_EQ(mediation->interstitialLoads, 1);
    EXPECT_EQ(ad->lastInterstitial, Now());
    EXPECT_TRUE(ad->closeRevarded);
    EXPECT_EQ(publisher->bannerLoads, 1);
    // The fixed values must hold when neither a QA branch nor a remote value is set; the 30 from
    // creation has become 20.
    EXPECT_EQ(ad->timerLong, 20);
    EXPECT_EQ(ad->interstitialsWay, 0);
    EXPECT_EQ(ad->interstitialsWayNoTouch, 1);
    EXPECT_EQ(ad->NoWifiTest, 1);
    EXPECT_EQ(ad->googleTest, 1);
    EXPECT_TRUE(ad->initNoTouch);
    EXPECT_EQ(ad->noTouchInterval, 9);
    EXPECT_EQ(ad->noTouchIndicator, 5);
    EXPECT_EQ(ad->shopTest, 0);
    EXPECT_FALSE(Shown(mm->shop));
    EXPECT_TRUE(Shown(mm->progressBar));
    EXPECT_EQ(ad->familyTest(), 1);
    EXPECT_TRUE(log.Has("Control"));
    EXPECT_TRUE(log.Has("OnReadyEvent"));
}

TEST_F(ServicesReadyTest, QaBranchesReplaceTheFixedValues) {
    // The branches are set before Ready(), since the readiness step is where the values are taken.
    engine::Branches::Set("timerLong", 45);
    engine::Branches::Set("mapTest", 3);
    engine::Branches::Set("shopTest", 1);
    engine::Branches::Set("meta", 5);
    Ready();
    // 45 takes the place of 20, 3 of 2 and 1 of 0, and shopTest 1 also brings up the shop that is
    // hidden by default.
    EXPECT_EQ(ad->timerLong, 45);
    EXPECT_EQ(ad->mapTest, 3);
    EXPECT_EQ(ad->shopTest, 1);
    EXPECT_TRUE(Shown(mm->shop));
    EXPECT_EQ(mm->hasMeta->SetMeta(), 5);
    EXPECT_FALSE(Shown(mm->progressBar));  // the meta branch 5 keeps the level bar away
}

TEST_F(ServicesReadyTest, FirstLevelSeesTheValuesFromBeforeReadiness) {
    // The probe sits on the first level, the object the game start switches on, so it records what
    // that level would see.
    ValuesProbe* probe = Level(mm->levels, 0)->AddComponent<ValuesProbe>();
    // Remote values that differ from the starting ones, to show whether each was read before or
    // after the level was switched on.
    publisher->remoteValues = {{kSkipRV, 1}, {kSFX, 2}, {kSpecialLevelsAB, 1}};
    Ready();
    // Asked for in this order: two values, the two branches, the game starts, then the rest.
    const std::vector<std::string> order = {kLevelStartInterstitials, kGrabEmojiMinigame, mm->hasMeta->abTestName,
                                            kSpecialLevelsAB,         kLevelBar,          kBonusLevel,
                                            kSkipRV,                  kSFX,               kStickerCollectionRetest};
    // The exact sequence is compared, so moving a read, adding one or reading a key twice fails
    // here.
    EXPECT_EQ(publisher->remoteKeysRead, order);
    // Still the values from creation: 30 and not 20, and 0 for the tests whose keys are read only
    // after the game start.
    EXPECT_EQ(probe->timerLong, 30);
    EXPECT_EQ(probe->skipTest, 0);
    EXPECT_EQ(probe->progressBarTest, 0);
    EXPECT_EQ(probe->soundTest, 0);
    EXPECT_EQ(probe->googleTest, 0);
    EXPECT_FALSE(probe->initNoTouch);
    // One of the few values set before the start; without it the first level would take a video to
    // be on screen.
    EXPECT_TRUE(probe->closeRevarded);
    // The remote 1 for special levels has already become branch 3 here.
    EXPECT_EQ(probe->bonusBranch, 3);  // the branches are read before the game start
    // The same field the probe saw as 0 now holds the remote 1, so it was read after the level
    // came on.
    EXPECT_EQ(ad->skipTest, 1);
    // Asked again right after the start, when the first level is already on.
    EXPECT_TRUE(Shown(mm->SoundSymbol));
}

struct RemoteCase {
    const char* name;
    // A key missing from the map was not sent, and the ad front has to fall back to its default.
    std::map<std::string, int> remote;
    // The expected results, filled by position in the case list below, so a new field must be
    // added at the same place in each row.
    int startInterTest, startInterLevel, grabTest, progressBarTest, revardTest, skipTest, soundTest;
};

std::ostream& operator<<(std::ostream& os, const RemoteCase& c) { return os << c.name; }

class RemoteValuesTest : public ServicesReadyTest, public testing::WithParamInterface<RemoteCase> {};

TEST_P(RemoteValuesTest, AreReadWithTheirDefaultsAndMapping) {
    const RemoteCase& c = GetParam();
    publisher->remoteValues = c.remote;
    Ready();
    EXPECT_EQ(ad->startInterTest, c.startInterTest);
    // The level is worked out from startInterTest: 0 gives 1, 1 gives 4, and the other numbers
    // tried, 7 and -1, give 5.
    EXPECT_EQ(ad->startInterLevel, c.startInterLevel);
    EXPECT_EQ(ad->grabTest, c.grabTest);
    EXPECT_EQ(ad->progressBarTest, c.progressBarTest);
    EXPECT_EQ(ad->revardTest, c.revardTest);
    // The default here is 2 and not 0, so an unsent key and a sent 0 are different things.
    EXPECT_EQ(ad->skipTest, c.skipTest);
    EXPECT_EQ(ad->soundTest, c.soundTest);
    // The level bar is on screen just when its value is 1, which is also the default.
    EXPECT_EQ(Shown(mm->progressBar), c.progressBarTest == 1);
}

// The first row shows all the defaults together; the next three change only the interstitial key,
// and the last sends every other one.
INSTANTIATE_TEST_SUITE_P(
    Remote, RemoteValuesTest,
    testing::Values(RemoteCase{"nothing sent", {}, 0, 1, 0, 1, 0, 2, 0},
                    RemoteCase{"interstitials from 4", {{kLevelStartInterstitials, 1}}, 1, 4, 0, 1, 0, 2, 0},
                    RemoteCase{"interstitials 7", {{kLevelStartInterstitials, 7}}, 7, 5, 0, 1, 0, 2, 0},
                    RemoteCase{"interstitials -1", {{kLevelStartInterstitials, -1}}, -1, 5, 0, 1, 0, 2, 0},
                    RemoteCase{"every value sent",
                               {{kGrabEmojiMinigame, 2}, {kLevelBar, 0}, {kBonusLevel, -1}, {kSkipRV, 1}, {kSFX, 1}},
                               0, 1, 2, 0, -1, 1, 1}),
    [](const testing::TestParamInfo<RemoteCase>& info) {
        // GoogleTest allows only letters, digits and underscores here, so "interstitials -1"
        // becomes "interstitials__1", which still differs from "interstitials_7".
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(ServicesReadyTest, SpecialLevelsBranchDefaultsToTheSavedOne) {
    struct Case {
        const char* what;
        bool saved;
        int savedValue;
        int setMeta, savedAfter;
    };
    // A saved 0 stays 0 and gives branch 0. With nothing saved the default is 1, which gives
    // branch 3 and is written back, the same result as a saved 1.
    for (Case c : {Case{"saved 0, nothing sent", true, 0, 0, 0}, Case{"nothing saved or sent", false, 0, 3, 1},
                   Case{"saved 1, nothing sent", true, 1, 3, 1}}) {
        SCOPED_TRACE(c.what);
        // Clears what the round before wrote; ABStart saves its value, so the second case would
        // otherwise find a saved branch.
        PlayerPrefs::DeleteAll();
        if (c.saved) PlayerPrefs::SetInt(kSpecialLevelsAB, c.savedValue);
        BonusABTest* branch = GameObject::Create("BonusABTest")->AddComponent<BonusABTest>();
        branch->ABStart();
        EXPECT_EQ(branch->SetMeta(), c.setMeta);
        EXPECT_EQ(PlayerPrefs::GetInt(kSpecialLevelsAB, -1), c.savedAfter);
    }
    // What the remote configuration sends wins, and becomes the next launch's default.
    publisher->remoteValues[kSpecialLevelsAB] = 2;
    Ready();
    EXPECT_EQ(mm->BonusAbTest->SetMeta(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(kSpecialLevelsAB), 2);
}

TEST_F(ServicesReadyTest, BannerIsAskedForAtReadinessAndShownOnceLoaded) {
    LogCapture log;
    Ready();
    EXPECT_EQ(publisher->bannerLoads, 1);
    // Asking for the banner does not show it; that waits for the loaded event further down.
    EXPECT_FALSE(publisher->bannerDisplayed);
    Fire(mediation->onBannerAdLoadFailedEvent, Error(engine::AdError::NoFill));
    Fire(mediation->onBannerAdClickedEvent, Info());
    Fire(mediation->onBannerAdScreenPresentedEvent, Info());
    Fire(mediation->onBannerAdScreenDismissedEvent, Info());
    Fire(mediation->onBannerAdLeftApplicationEvent, Info());
    // None of the five events above may bring the banner up, as only the loaded event does that.
    EXPECT_FALSE(publisher->bannerDisplayed);
    EXPECT_EQ(publisher->bannerLoads, 1);  // no retry
    Fire(mediation->onBannerAdLoadedEvent, Info());
    EXPECT_TRUE(publisher->bannerDisplayed);
    // 509 is the code of NoFill; the other events are logged by their name alone.
    for (const char* line : {"BannerAdLoadFailedEvent 509", "BannerAdClickedEvent", "BannerAdScreenPresentedEvent",
                             "BannerAdScreenDismissedEvent", "BannerAdLeftApplicationEvent", "BannerAdLoadedEvent"})
        EXPECT_TRUE(log.Has(line)) << line;
}

TEST_F(ServicesReadyTest, TimestampIsTheWallClockInMilliseconds) {
    clock->SetUtcMillis(1767225600123);
    EXPECT_EQ(VideoScript::GetTimestamp(), 1767225600123);
    // 123 + 877 ms makes a full second, so the result ends in 601000; a clock cut down to seconds
    // would already have failed the check above.
    clock->AdvanceMillis(877);
    EXPECT_EQ(VideoScript::GetTimestamp(), 1767225601000);
}

TEST_F(ServicesReadyTest, DebugPanelShowsAndSwitchesTheSavedBranch) {
    PlayerPrefs::SetInt(kSpecialLevelsAB, 1);
    PlayerPrefs::SetInt(kSaveLevel, 12);
    GameObject* holder = GameObject::Create("ABTestDebug");
    // Switched off while its fields are wired, since the panel writes its text when it is switched
    // on.
    holder->SetActive(false);
    auto* debug = holder->AddComponent<ABTestDebug>();
    debug->panel = GameObject::Create("panel", holder);
    debug->text = GameObject::Create("text", debug->panel)->AddComponent<engine::Text>();
    debug->panel->SetActive(false);
    holder->SetActive(true);
    // On start the text shows the saved branch 1 after "ABTest-"; a switch writes it with a
    // different prefix.
    EXPECT_EQ(debug->text->text, "ABTest-1");
    debug->ActivatorPanel(true);
    EXPECT_TRUE(debug->panel->activeSelf());
    // Switching saves the new branch and also removes the saved level, so the next run begins from
    // the start under that branch.
    debug->SwitchABTest(0);
    EXPECT_EQ(debug->text->text, "Special-lvls-AB-0");
    EXPECT_FALSE(PlayerPrefs::HasKey(kSaveLevel));  // a clean start
    // The default of -1 proves that 0 was really written and that the key was not removed along
    // with the level.
    EXPECT_EQ(PlayerPrefs::GetInt(kSpecialLevelsAB, -1), 0);
    debug->ActivatorPanel(false);
    EXPECT_FALSE(debug->panel->activeSelf());
}

TEST_F(ServicesReadyTest, SocialSdkHearsOfEachActivationOnceStarted) {
    // Puts scripted SDKs in place before the manager is created, because creating it already
    // starts them.
    auto scripted = engine::Sdks::UseScripted();
    auto* analytics = GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    EXPECT_EQ(scripted.social.initCalls, 1);
    EXPECT_TRUE(scripted.analytics.IsInitialized());
    // A return to the foreground before initialisation has finished is not passed on; it is made
    // up for by the activation sent when FinishInit completes.
    analytics->OnApplicationPause(false);
    EXPECT_EQ(scripted.social.activations, 0);  // not initialised yet
    scripted.social.FinishInit();
    Frame();
    EXPECT_EQ(scripted.social.activations, 1);
    // Only coming back counts: the pause leaves the total at 1 and the resume after it makes it 2.
    engine::Application::onApplicationPause.Invoke(true);  // as the window loop reports it
    EXPECT_EQ(scripted.social.activations, 1);
    engine::Application::onApplicationPause.Invoke(false);
    EXPECT_EQ(scripted.social.activations, 2);
    // The pause event is global and outlives the manager, so the manager must stop listening when
    // destroyed or the next resume would still reach it.
    GameObject::Destroy(analytics->gameObject());
    Frame();
    engine::Application::onApplicationPause.Invoke(false);
    EXPECT_EQ(scripted.social.activations, 2) << "a destroyed manager hears nothing";
}

}  // namespace
