/*
 * Drives the offer of a bonus level: when its play and decline buttons become usable, what a
 * reopened panel must have reset, and that repeated taps start a single level. The offer opened by
 * OpenOffer depends on a rewarded video being available, which the tests switch through the ad
 * object. The free offer of the last test is reached through the level flow instead and leads on
 * to the difficulty panel.
 */
#include <gtest/gtest.h>

#include "support/game_flow_scene.h"

using namespace engine;

namespace {

class SpecialLevelTest : public GameFlowScene {
protected:
    smile::SpecialLevel* Offer() const { return mm->specialLevelPanelOld.get(); }
    void OpenOffer() {
        Offer()->SwitchButton(true);
        Offer()->gameObject()->SetActive(true);
    }
};

}  // namespace

TEST_F(SpecialLevelTest, DeclineFadesInAfterAPauseAndPlayWaitsForAVideo) {
    ad->isRevardedAvailable = false;
    OpenOffer();
    EXPECT_FALSE(Offer()->buttonNoThanks->interactable);
    // 1.5 s falls inside the 2 s pause; 3 s in all leave time for the fade as well.
    Run(1.5f);
    EXPECT_FALSE(Offer()->buttonNoThanks->interactable);  // the decline waits 2 s
    Run(1.5f);
    EXPECT_TRUE(Offer()->buttonNoThanks->interactable);
    EXPECT_FALSE(Offer()->buttonPlay->interactable);
    ad->isRevardedAvailable = true;  // a video arrives after the panel opened
    Run(0.1f);
    EXPECT_TRUE(Offer()->buttonPlay->interactable);
}

TEST_F(SpecialLevelTest, AClosedOfferOpensAgainAtTheNextBonusSlot) {
    ad->isRevardedAvailable = true;
    OpenOffer();
    Run(3);
    // The offer is used and then closed, so the checks after reopening show that the flag and both
    // buttons were reset.
    Offer()->Clicked();
    Offer()->Hide();
    Run(1);
    EXPECT_FALSE(Offer()->gameObject()->activeSelf());
    OpenOffer();
    EXPECT_FALSE(Offer()->clicked);
    Run(3);
    EXPECT_TRUE(Offer()->buttonPlay->gameObject()->activeSelf());
    EXPECT_TRUE(Offer()->buttonPlay->interactable);
    EXPECT_TRUE(Offer()->buttonNoThanks->interactable);
}

TEST_F(SpecialLevelTest, OnlyThePreviewOfTheComingLevelShows) {
    Offer()->SetPanel(2);
    for (std::size_t i = 0; i < Offer()->LevelPanels.size(); ++i)
        EXPECT_EQ(Offer()->LevelPanels[i]->activeSelf(), i == 2) << i;
}

TEST_F(SpecialLevelTest, TheLoadingPlateCoversPlayUntilAVideoArrives) {
    ad->isRevardedAvailable = false;
    OpenOffer();
    Run(1);
    EXPECT_TRUE(Offer()->panelLoading->gameObject()->activeSelf());
    ad->isRevardedAvailable = true;
    Run(0.1f);
    EXPECT_FALSE(Offer()->panelLoading->gameObject()->activeSelf());
    EXPECT_TRUE(Offer()->buttonPlay->interactable);
}

TEST_F(SpecialLevelTest, TheFreeOfferStartsOneLevelHoweverOftenItsButtonsAreTapped) {
    SetBonusBranch(1);
    mm->levelNumer = 4;
    mm->NextLevelActionPost();
    smile::SpecialLevel* offer = mm->specialLevelPanel;
    Run(0.6f);
    offer->button->Click();
    // The second tap comes before any frame runs, as a fast double tap would.
    offer->button->Click();
    Run(0.1f);
    EXPECT_FALSE(offer->button->interactable) << "the plain button shown while the panel closes";
    ASSERT_TRUE(difficulty->gameObject()->activeSelf());
    difficulty->ClickEasy();
    // Easy was chosen first, so this tap must neither make the level hard nor start its timer.
    difficulty->ClickHard();
    Run(1);
    GameObject* level = Level(mm->bonusLevelsNew, 0);
    EXPECT_EQ(mm->curLevelObj.get(), level);
    // A single enable shows that the level was not started twice.
    EXPECT_EQ(DummyOf(level)->enables, 1);
    EXPECT_EQ(mm->bonusLevelNumer, 1);
    EXPECT_FALSE(mm->_bonusLevelHard);
    EXPECT_FALSE(mm->SlTimer->IsTime);
    EXPECT_FALSE(difficulty->gameObject()->activeSelf());
    EXPECT_FALSE(offer->gameObject()->activeSelf());
}
