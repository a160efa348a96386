// Interstitials through the ad front: when the game flow's steps may ask for one after the
// readiness values are in, and how the waiting step is continued when the interstitial
// closes, fails to show or fails to load.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/ad_front_scene.h"
#include "support/log_capture.h"

using namespace smile;

namespace {

class InterstitialTest : public AdFrontScene {
protected:
    InterstitialTest() { Ready(); }

    // Asks for an interstitial of `kind` the way the game flow does, with one loaded.
    void Ask(int kind) {
        mediation->interstitialReady = true;
        ad->interType = kind;
        ad->ShowInterstitial();
    }
    // Whether the step of `kind` has been continued (the game flow's first move of each).
    bool Continued(int kind) const {
        switch (kind) {
            case 1: return mm->IsInvoking("FailEffect");
            case 2: return mm->IsInvoking("WinEffects");
            case 3: return mm->IsInvoking("nextButtonNoAd");
            case 6: return mm->levelNumer != levelBefore_;
            default: return false;
        }
    }
    void Reset() {
        mm->CancelInvoke();
        mm->levelNumer = levelBefore_ = 5;
        mm->tdelayWin = 2;
        mediation->interstitialShows = mediation->interstitialLoads = 0;
    }

private:
    int levelBefore_ = 0;
};

TEST_F(InterstitialTest, GameFlowAsksOnlyOutsideItsQuietMoments) {
    struct Case {
        const char* what;
        int levelNumer;
        std::int64_t sinceLastAdMs;
        bool restart;
        int shows;
    };
    const Case cases[] = {
        {"between levels at exactly 20 s", 5, 20000, false, 0},
        {"between levels after 20.001 s", 5, 20001, false, 1},
        {"between levels at level 2", 2, 60000, false, 0},
        {"between levels at full number 27", 27, 60000, false, 0},
        {"restart at exactly 30 s", 5, 30000, true, 0},
        {"restart after 30.001 s", 5, 30001, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        mm->levelNumer = c.levelNumer;
        mediation->interstitialReady = true;
        ad->lastInterstitial = Now() - c.sinceLastAdMs;
        if (c.restart) {
            mm->Restart();
            Run(0.1f);
        } else {
            mm->NextLevelAction();
        }
        EXPECT_EQ(mediation->interstitialShows, c.shows);
        if (c.shows) {
            EXPECT_EQ(ad->interType, c.restart ? 0 : 6);
        }
        Fire(mediation->onInterstitialAdClosedEvent, Info());
    }
}

// Over a rewarded video no interstitial starts; the next level still comes (a star arrow's
// video can still be up when the flow moves on), as when none is loaded.
TEST_F(InterstitialTest, NothingStartsWhileARewardedVideoIsOnScreenButTheNextLevelComes) {
    Fire(mediation->onRewardedVideoAdOpenedEvent, Info());
    for (int kind : {0, 3, 6}) {
        SCOPED_TRACE(kind);
        Reset();
        Ask(kind);
        EXPECT_EQ(mediation->interstitialShows, 0);
        EXPECT_EQ(mediation->interstitialLoads, 0);
        EXPECT_EQ(Continued(kind), kind == 6);
    }
    // Nor is a step continued again later by some other failure.
    const int level = mm->levelNumer;
    Fire(mediation->onRewardedVideoAdClosedEvent, Info());
    Fire(mediation->onInterstitialAdLoadFailedEvent, Error(engine::AdError::NoFill));
    EXPECT_EQ(mm->levelNumer, level);
}

TEST_F(InterstitialTest, WithoutOneLoadedALoadIsAskedAndOnlyTheNextLevelGoesOn) {
    for (int kind : {0, 1, 2, 3, 6}) {
        SCOPED_TRACE(kind);
        Reset();
        ad->interType = kind;
        ad->ShowInterstitial();
        EXPECT_EQ(mediation->interstitialShows, 0);
        EXPECT_EQ(mediation->interstitialLoads, 1);
        EXPECT_EQ(Continued(kind), kind == 6);
    }
}

TEST_F(InterstitialTest, FailuresContinueEveryWaitingKind) {
    struct Failure {
        const char* name;
        std::function<void()> fire;
        int loadsAfter;
    };
    const Failure failures[] = {
        {"InterstitialAdShowFailedEvent",
         [this] { Fire(mediation->onInterstitialAdShowFailedEvent, Error(engine::AdError::NotLoaded), Info()); },
         1},
        {"InterstitialAdLoadFailedEvent",
         [this] { Fire(mediation->onInterstitialAdLoadFailedEvent, Error(engine::AdError::NotLoaded)); }, 0},
    };
    for (const Failure& f : failures) {
        for (int kind : {0, 1, 2, 3, 6}) {
            SCOPED_TRACE(testing::Message() << f.name << " kind " << kind);
            Reset();
            Ask(kind);
            EXPECT_EQ(mediation->interstitialShows, 1);
            EXPECT_FALSE(Continued(kind));
            LogCapture log;
            f.fire();
            EXPECT_EQ(Continued(kind), kind != 0);
            EXPECT_EQ(mediation->interstitialLoads, f.loadsAfter);
            // The outcome steps go on without a line in the log.
            EXPECT_EQ(log.Has(std::string(f.name) + " 520"), kind != 1 && kind != 2);
        }
    }
}

TEST_F(InterstitialTest, ClosingShowsTheBannerStampsTheClocksAndGoesOn) {
    Reset();
    LogCapture log;
    Ask(6);
    Fire(mediation->onInterstitialAdOpenedEvent, Info());
    Fire(mediation->onInterstitialAdShowSucceededEvent, Info());
    Fire(mediation->onInterstitialAdClickedEvent, Info());
    EXPECT_FALSE(Continued(6));
    clock->AdvanceSeconds(40);
    publisher->bannerDisplayed = false;
    Fire(mediation->onInterstitialAdClosedEvent, Info());
    EXPECT_TRUE(Continued(6));
    EXPECT_EQ(mm->levelNumer, 6);
    EXPECT_TRUE(publisher->bannerDisplayed);
    EXPECT_EQ(mediation->interstitialLoads, 1);
    EXPECT_EQ(ad->lastInterstitial, Now());
    EXPECT_EQ(ad->lastInterstitialTouch, Now());
    EXPECT_EQ(ad->interType, 6);  // kept until the next request
    for (const char* line : {"InterstitialAdOpenedEvent", "InterstitialAdShowSucceededEvent", "InterstitialAdClickedEvent",
                             "InterstitialAdClosedEvent"})
        EXPECT_TRUE(log.Has(line)) << line;

    Fire(mediation->onInterstitialAdReadyEvent, Info());
    EXPECT_TRUE(log.Has("InterstitialAdReadyEvent"));
    EXPECT_TRUE(ad->InterstitialReady());
}

// The load asked for after an interstitial may fail too: the next level must not be
// chosen a second time behind the player's back.
TEST_F(InterstitialTest, AStepIsContinuedOnlyOnce) {
    Reset();
    Ask(6);
    Fire(mediation->onInterstitialAdClosedEvent, Info());
    EXPECT_EQ(mm->levelNumer, 6);
    Fire(mediation->onInterstitialAdLoadFailedEvent, Error(engine::AdError::NoFill));
    EXPECT_EQ(mm->levelNumer, 6);

    Ask(6);
    Fire(mediation->onInterstitialAdShowFailedEvent, Error(engine::AdError::NotLoaded), Info());
    EXPECT_EQ(mm->levelNumer, 7);
    Fire(mediation->onInterstitialAdLoadFailedEvent, Error(engine::AdError::NoFill));
    EXPECT_EQ(mm->levelNumer, 7);
}

}  // namespace
