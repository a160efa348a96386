// Meta levels, the fortune wheel and the best-emoji button in the shipped scene: the
// experience table and the shares a merge pays, the bar's level-up with the excess carried
// over, the wheel's prize being the sector that stopped under the pointer and paid once, stars
// for a skin sector once every skin is owned, and the best emoji's video reward placing nothing
// on a full or closed board.
#include <gtest/gtest.h>

#include <cmath>

#include "game_flow/star_count.h"
#include "meta_game/activator_meta.h"
#include "meta_game/best_emoji_rewarded_button.h"
#include "meta_game/meta_game_manager.h"
#include "meta_game/single_dragable_object.h"
#include "meta_game/prize_offer_panel.h"
#include "meta_game/spawn_controller.h"
#include "meta_game/level_up_controller.h"
#include "meta_game/single_price_zone.h"
#include "meta_game/spin_wheel.h"
#include "meta_game/ui_controller.h"
#include "shop/element.h"
#include "shop/shop.h"
#include "platform/core/branches.h"
#include "platform/core/game_object.h"
#include "platform/core/join_text.h"
#include "platform/store/player_prefs.h"
#include "platform/time/random.h"
#include "support/shipped_scene.h"

using namespace engine;
using namespace smile::ZindleMetaGame;

namespace {

class MetaLevelsSceneTest : public ShippedScene {
protected:
    void Open() {
        Branches::Set("meta", 1);
        PlayerPrefs::SetInt("isTutorialCompleted", 1);
        BuildScene();
        publisher->Fire(publisher->onReadyEvent);
        Run(0.5f);
        mm->_activatorMeta->ActivateMeta();
        Run(0.5f);
        levelUp = mm->_activatorMeta->levelUpController.get();
        ui = mm->_activatorMeta->uiController.get();
    }
    LevelUpController* levelUp = nullptr;
    UIController* ui = nullptr;
};

}  // namespace

TEST_F(MetaLevelsSceneTest, RequirementsAndTheSharesAMergePays) {
    Open();
    levelUp->_levelUps = {{100}, {200}, {300}};
    EXPECT_EQ(levelUp->Requirement(1), 200);
    EXPECT_EQ(levelUp->Requirement(5), 900) << "past the table the last row grows";

    const float r = levelUp->CurrentRequirement();
    const struct {
        int eggNum, bestEggNum;
        bool first;
        float share;
    } merges[] = {{2, 2, true, 0.7f}, {2, 5, true, 0.35f}, {5, 5, false, 0.15f}, {3, 5, false, 0.08f},
                  {12, 11, false, 0.005f}, {1, 10, false, 0.005f}};
    for (const auto& m : merges) {
        PlayerPrefs::SetFloat(kExpAmount, 0);
        levelUp->AddEXP(m.eggNum, m.bestEggNum, m.first);
        EXPECT_NEAR(PlayerPrefs::GetFloat(kExpAmount, 0), m.share * r, 1e-3f) << m.eggNum << " of " << m.bestEggNum;
    }
}

TEST_F(MetaLevelsSceneTest, TheBarPassingItsEndGainsOneLevelAndCarriesTheRest) {
    Open();
    const float r = levelUp->CurrentRequirement();
    PlayerPrefs::SetFloat(kExpAmount, r * 0.8f);
    levelUp->AddEXP(2, 2, true);  // 0.7 more: 1.5 in all
    Run(1);
    EXPECT_EQ(PlayerPrefs::GetInt("level", 0), 0) << "not before the bar reaches its end";
    Run(1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("level", 0), 1);
    EXPECT_NEAR(PlayerPrefs::GetFloat(kExpAmount, 0), r * 0.5f, 1e-3f) << "one level, the rest carried over";
    Run(1);
    EXPECT_TRUE(ui->IsShownWheel());
    EXPECT_TRUE(ui->SpinRewarded()) << "the first spin is free";
}

TEST_F(MetaLevelsSceneTest, ThePrizeIsTheSectorThatStoppedUnderThePointer) {
    Open();
    SpinWheel* wheel = ui->spinWheel.get();
    for (int spin = 0; spin < 12; ++spin) {
        SCOPED_TRACE(spin);
        Random::InitState(1000 + spin);
        ui->ShowWheel();
        Run(0.1f);
        wheel->Spin();
        Run(5);
        ASSERT_FALSE(wheel->IsBusy());
        ASSERT_TRUE(wheel->SinglePriceZone);
        // The sector under the top, where the pointer hangs: within half a sector of its middle,
        // or a hair more where the pointer's tip still touches the next one.
        const float turned = ui->WheelPart->localEulerAngles().z;
        const std::string& won = wheel->SinglePriceZone->gameObject()->name;
        const int i = std::stoi(won.substr(6));
        EXPECT_LE(std::abs(std::remainder(turned - 45.f * static_cast<float>(i), 360.f)), 22.5f + 0.5f) << won << " " << turned;
        ui->HideOfferPanel();
        ui->HideOfferPanelNewSkin();
        ui->HideWheel();
    }
}

// A video's reward that comes after the prize was taken (a take pressed while the double's
// video played) pays nothing more.
TEST_F(MetaLevelsSceneTest, AWheelPrizeIsPaidOnceWhateverComesLate) {
    Open();
    SpinWheel* wheel = ui->spinWheel.get();
    for (int seed = 1; seed < 40; ++seed) {  // a seed that stops the wheel on stars
        Random::InitState(static_cast<std::uint32_t>(seed));
        ui->ShowWheel();
        Run(0.1f);
        wheel->Spin();
        Run(5);
        if (wheel->SinglePriceZone->GetOfferType() == OfferType::Stars) break;
        ui->HideOfferPanel();
        ui->HideOfferPanelNewSkin();
        ui->HideWheel();
    }
    ASSERT_EQ(wheel->SinglePriceZone->GetOfferType(), OfferType::Stars);
    smile::StarCount* wallet = smile::StarCount::_instance();
    const int before = wallet->stars();
    levelUp->GetUpgrade();
    EXPECT_EQ(wallet->stars() - before, static_cast<int>(wheel->SinglePriceZone->GetOfferAmount()));
    levelUp->GetDoubleUpgrade();
    levelUp->GetUpgrade();
    EXPECT_EQ(wallet->stars() - before, static_cast<int>(wheel->SinglePriceZone->GetOfferAmount())) << "paid once";
    EXPECT_EQ(PlayerPrefs::GetInt("levelUpPrize", 0), 1);
    EXPECT_EQ(ui->WheelPanelHeader->text, "SECOND CHANCE!");
    Run(0.1f);
    EXPECT_TRUE(ui->SpinNoRewarded->activeInHierarchy()) << "no video is ready";
    EXPECT_FALSE(ui->SpinButtonForRvText->activeSelf()) << "its face would read through the cover";
    Shot("meta_wheel_second_chance_no_video");
}

// With no video ready, the cover alone shows on the double button: its own "🎬 x2" would
// read through it. A video turning ready brings the face back.
TEST_F(MetaLevelsSceneTest, TheNoVideoCoverHidesTheDoubleButtonsFace) {
    Open();
    for (const bool ready : {false, true}) {
        if (ready) {
            mediation->rewardedVideoAvailable = true;
            mediation->Fire(mediation->onRewardedVideoAdAvailableEvent, AdInfo{});
        }
        for (PrizeOfferPanel* panel : {ui->_offer.get(), ui->_chestOffer.get()}) {
            SCOPED_TRACE(JoinText(panel->gameObject()->name, ready ? " with a video" : " with none"));
            ASSERT_TRUE(panel->Show(OfferType::Stars, 25));
            Run(0.5f);
            if (!ready) Shot(panel->gameObject()->name + "_no_video");
            GameObject* twice = panel->_doubleOfferAcceptButton->gameObject();
            EXPECT_EQ(panel->_offerNoRewarded->activeInHierarchy(), !ready);
            for (const char* face : {"label", "icon"}) EXPECT_EQ(twice->FindChild(face)->activeSelf(), ready) << face;
            EXPECT_EQ(panel->_doubleOfferAcceptButton->interactable, ready);
            panel->Hide();
        }
    }
}

TEST_F(MetaLevelsSceneTest, TheBestEmojiRewardPlacesNothingOnAFullOrClosedBoard) {
    Open();
    auto* best = mm->_activatorMeta->metaGameManager->gameObject()->GetComponent<BestEmojiRewardedButton>();
    SpawnController* spawn = mm->_activatorMeta->spawnController.get();
    auto pieces = [spawn] { return spawn->ParentTransform->GetComponentsInChildren<SingleDragableObject>().size(); };
    spawn->SaveBestEmoji(3);
    best->Spawn();
    Run(0.5f);
    EXPECT_EQ(pieces(), 1u) << "a free best emoji on an empty board";
    mm->_activatorMeta->DeactivateMeta();
    best->Spawn();
    Run(0.5f);
    EXPECT_EQ(pieces(), 0u) << "the reward came after the board closed";
    PlayerPrefs::SetInt(kEmojiInventory, 40);
    mm->_activatorMeta->ActivateMeta();
    Run(0.5f);
    for (int i = 0; i < 30; ++i) spawn->SpawnNewEmoji(1, false);
    Run(0.5f);
    ASSERT_FALSE(spawn->HasFreeSpace());
    const std::size_t full = pieces();
    best->Spawn();
    Run(0.5f);
    EXPECT_EQ(pieces(), full);
    for (int i = 0; i < 60 * 40; ++i) {
        Frame();
        ASSERT_FALSE(best->IsShown()) << "no button while no cell is free";
    }
}

// With every skin owned the shop can only hand back one the player has: the skin sector
// offers stars of a skin's price instead, shown and paid as stars.
TEST_F(MetaLevelsSceneTest, ASkinSectorPaysStarsOnceEverySkinIsOwned) {
    Open();
    ASSERT_TRUE(ui->shop);
    for (const auto& element : ui->shop->elements) {
        PlayerPrefs::SetInt(JoinText("SaveBuy", element->typeName(), std::to_string(element->Number())), 1);
        element->Load();
    }
    smile::StarCount* wallet = smile::StarCount::_instance();
    const int before = wallet->stars();
    ui->ShowWheel();
    ui->ShowOffer(OfferType::Skin, 1);
    ASSERT_TRUE(ui->_offer->IsShown()) << "the stars' panel, not the skin's";
    EXPECT_FALSE(ui->_offerAnimatorNewSkin->activeSelf());
    EXPECT_EQ(ui->_offer->_offerText->text, "Add 100 stars");
    levelUp->GetDoubleUpgrade();
    EXPECT_EQ(wallet->stars() - before, 200);
}
