/*
 * Checks the map page that comes up between levels and the rating panel, both inside the scene of
 * GameFlowScene. Activating the map object fills in its stops and starts a timed reveal, so the
 * map tests set the level first, activate, and then run the clock. The rating tests go from a tap
 * on the stars through rating or closing to an opened level, with the thank-you panel in between
 * for low ratings.
 */
#include <gtest/gtest.h>

#include "content/rating_prefab.h"
#include "game_flow/map_emojis.h"
#include "game_flow/tap_star.h"
#include "game_flow/thank_you.h"
#include "platform/services/application.h"
#include "support/game_flow_scene.h"

using namespace engine;
using smile::MapScript;

namespace {

class MapTest : public GameFlowScene {
protected:
    // The level is set before the activation because the page is worked out from it at that
    // moment. levelNumer alone stands for the full number while the other counters are 0.
    MapScript* ShowMapAt(int fullNumber) {
        mm->levelNumer = fullNumber;
        mm->map->SetActive(true);
        return mm->map->GetComponent<MapScript>();
    }
    GameObject* Child(int i) const { return mm->map->GetChild(i); }
    std::string StopText(int child) const { return Child(child)->GetChild(0)->GetComponent<Text>()->text; }
    std::string EmojiOf(int k) const {
        return mm->map->GetComponent<MapScript>()->emojis->GetChild(k)->GetComponent<Image>()->sprite.emoji;
    }
};

}  // namespace

TEST_F(MapTest, PagesEmojiSetsAndRewardFlag) {
    const auto& sprites = smile::MapEmojis::_instance->emojis;
    struct Case {
        int f, firstStop, lastStop, emojiSet;
        bool reward;
    };
    // A page holds 28 stops, five levels apart: 5 to 140, then 145 to 280. The emoji set follows
    // the page and starts over after three: 425 is on page (425 - 5) / 140 = 3, which takes set 0
    // again.
    for (Case c : {Case{5, 5, 140, 0, false}, Case{10, 5, 140, 0, false}, Case{15, 5, 140, 0, true},
                   Case{145, 145, 280, 1, false}, Case{425, 425, 560, 0, false}}) {
        MapScript* map = ShowMapAt(c.f);
        Run(2);  // the whole reveal is about 28 × 0.05 s plus a step per emoji
        EXPECT_EQ(StopText(MapScript::kFirstComingChild), std::to_string(c.firstStop)) << c.f;
        // Passed and coming stops are separate children with the same numbers, and the text is
        // filled in even on those that stay hidden; 27 is the last of the 28.
        EXPECT_EQ(StopText(MapScript::kFirstPassedChild + 27), std::to_string(c.lastStop)) << c.f;
        // A set has seven emojis, so set 1 begins at index 7.
        EXPECT_EQ(EmojiOf(0), sprites[static_cast<std::size_t>(7 * c.emojiSet)].emoji) << c.f;
        EXPECT_EQ(map->doRewardStart, c.reward) << c.f;
        if (c.reward) {
            EXPECT_EQ(map->emojiStar->GetComponent<Image>()->sprite.emoji, EmojiOf(1));
        }
        // Turned off so that the next row's activation starts a new page.
        mm->map->SetActive(false);
    }
}

TEST_F(MapTest, RevealShowsPassedStopsAndTheMarkerOnTheCurrentOne) {
    ShowMapAt(15);
    EXPECT_FALSE(Child(MapScript::kFirstPassedChild)->activeSelf());  // nothing before the reveal runs
    Run(2);
    for (int s = 0; s < MapScript::kStops; ++s) {
        // At level 15 the stops 5, 10 and 15 are passed, and from 20 on they are still coming.
        const bool passed = MapScript::StopLevel(15, s) <= 15;
        EXPECT_EQ(Child(MapScript::kFirstPassedChild + s)->activeSelf(), passed) << s;
        EXPECT_EQ(Child(MapScript::kFirstComingChild + s)->activeSelf(), !passed) << s;
    }
    GameObject* marker = Child(MapScript::kMarkerChild);
    EXPECT_TRUE(marker->activeSelf());
    // Stop index 2 is level 15, the current one.
    EXPECT_EQ(marker->transform()->localPosition(), Child(MapScript::kFirstPassedChild + 2)->transform()->localPosition());
    EXPECT_TRUE(mm->map->GetComponent<MapScript>()->nextButton->activeSelf());
    mm->map->SetActive(false);
    EXPECT_FALSE(mm->map->GetComponent<MapScript>()->nextButton->activeSelf());
}

namespace {

class RatingTest : public GameFlowScene {
protected:
    // Builds the panel under the parent of the level label and hands it to the manager, so that
    // the ways out of it reach the real game flow.
    RatingTest() {
        mm->ratingPanel = smile::BuildRatingPanel(mm->levelLabel->parent());
        tap = mm->ratingPanel->GetComponent<smile::TapStar>();
        mm->ratingPanel->SetActive(true);
    }
    int Filled() const {
        int n = 0;
        // Child 0 of a star is its filled mark; its active state adds 0 or 1.
        for (auto& s : tap->stars) n += s->GetChild(0)->activeSelf();
        return n;
    }
    bool RateInteractable() const { return tap->RateButton->GetComponent<Button>()->interactable; }
    smile::TapStar* tap = nullptr;
};

}  // namespace

TEST_F(RatingTest, StarsFollowTheLastTap) {
    EXPECT_FALSE(RateInteractable());
    tap->Tap(5);
    EXPECT_EQ(Filled(), 5);
    EXPECT_TRUE(RateInteractable());
    tap->Tap(4);
    EXPECT_EQ(Filled(), 4);
    // A lower tap takes back the star that the higher one had filled.
    EXPECT_FALSE(tap->stars[4]->GetChild(0)->activeSelf());
}

TEST_F(RatingTest, EveryWayOutLeadsToTheNextLevel) {
    struct Case {
        int stars;
        bool viaClose;
        bool opensStore;
        bool storesRate;
    };
    for (Case c : {Case{5, false, true, true}, Case{4, false, true, true}, Case{3, false, false, true},
                   Case{1, false, false, true}, Case{0, true, false, false}}) {
        // Clears the opened address and the stored rating of the row before, which would otherwise
        // pass for results of this one.
        Statics::ResetAll();
        PlayerPrefs::DeleteAll();
        // With all levels off, an active one at the end must have been opened by this way out.
        for (int i = 0; i < mm->levels->childCount(); ++i) mm->levels->GetChild(i)->SetActive(false);
        mm->ratingPanel->SetActive(true);
        tap->Tap(c.stars);
        if (c.viaClose) {
            tap->Close();
        } else {
            tap->RateMe();
            // Four and five stars go straight to the store and on; one to three stop at the
            // thank-you panel, and no level opens until that is closed.
            if (!c.opensStore) {
                ASSERT_TRUE(tap->thanksYou->activeSelf()) << c.stars;
                EXPECT_EQ(ActiveIn(mm->levels), nullptr);
                tap->thanksYou->GetComponent<smile::ThankYou>()->RatingClose();
                EXPECT_FALSE(tap->thanksYou->activeSelf());
            }
        }
        EXPECT_FALSE(mm->ratingPanel->activeSelf()) << c.stars;
        EXPECT_NE(ActiveIn(mm->levels), nullptr) << c.stars;
        EXPECT_EQ(Application::lastOpenedURL() == smile::kStoreUrl, c.opensStore) << c.stars;
        EXPECT_EQ(PlayerPrefs::HasKey(smile::kHaveRate), c.storesRate) << c.stars;
    }
}
