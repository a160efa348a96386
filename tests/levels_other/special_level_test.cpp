/*
 * Opens the special level offer and samples which of its buttons can be pressed as game time
 * passes. OpenOffer puts the panel on screen, Run lets its waits and fades advance, and the
 * expectations read the state reached.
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
    Run(1.5f);
    EXPECT_FALSE(Offer()->buttonNoThanks->interactable);  // the decline waits 2 s
    // The two runs add up to 3 s, which is past the 2 s wait and leaves time for the fade.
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
    Offer()->Clicked();
    Offer()->Hide();
    Run(1);
    EXPECT_FALSE(Offer()->gameObject()->activeSelf());
    // The first round ended with Clicked and Hide, so this opening must start with the clicked
    // flag cleared.
    OpenOffer();
    EXPECT_FALSE(Offer()->clicked);
    Run(3);
    EXPECT_TRUE(Offer()->buttonPlay->gameObject()->activeSelf());
    EXPECT_TRUE(Offer()->buttonPlay->interactable);
    EXPECT_TRUE(Offer()->buttonNoThanks->interactable);
}
