// The merge board's economy in the shipped scene: ten won levels, the board unlocked after
// the seventh as the shipped flow does, every emoji earned spawned and every pair merged by
// touches, the tutorial's first visit included, make one meta level and one wheel.
#include <gtest/gtest.h>

#include <vector>

#include "meta_game/level_up_controller.h"
#include "meta_game/main_game_meta_controller.h"
#include "meta_game/single_price_zone.h"
#include "meta_game/spawn_controller.h"
#include "meta_game/spin_wheel.h"
#include "meta_game/ui_controller.h"
#include "platform/render/ui/button.h"
#include "platform/time/random.h"
#include "support/meta_board_scene.h"

using namespace engine;
using namespace smile::ZindleMetaGame;

namespace {

class MetaEconomySceneTest : public MetaBoardScene {
protected:
    // Two emoji cells of one level, or none.
    std::vector<int> APair() const {
        for (int a = 0; a < 24; ++a)
            for (int b = a + 1; b < 24; ++b)
                if (SavedKind(a) == 0 && Saved(a) > 0 && Saved(a) == Saved(b) && SavedKind(b) == 0) return {a, b};
        return {};
    }
    // Spawns and merges until nothing is left; a wheel gets its free spin, its prize is taken
    // and the second chance is left.
    void PlayOut() {
        auto* ui = mm->_activatorMeta->uiController.get();
        auto* levelUp = mm->_activatorMeta->levelUpController.get();
        SpawnController* spawn = mm->_activatorMeta->spawnController.get();
        for (int step = 0; step < 200; ++step) {
            if (levelUp->LevelUpPending() && !ui->IsShownWheel()) {
                Run(0.5f);
            } else if (ui->IsShownWheel() && ui->SpinRewarded()) {
                ++spins;
                Tap(ui->spinWheel->buttonSpin->gameObject());
                Run(6);
                prizes.push_back(ui->spinWheel->SinglePriceZone->GetOfferType());
                levelUp->GetUpgrade();
                Run(0.5f);
            } else if (ui->IsShownWheel()) {
                Tap(ui->NoSpinButton->gameObject());
                Run(0.5f);
            } else if (const std::vector<int> pair = APair(); !pair.empty()) {
                Hold({pair[0], pair[1]});
                Release(pair[1]);
            } else if (spawn->GetCollectedEmojiAmount() > 0) {
                Tap(ui->spawnButton->gameObject());
                Run(0.6f);
            } else {
                return;
            }
        }
        FAIL() << "the board never ran out of moves";
    }
    int spins = 0;
    std::vector<OfferType> prizes;
};

}  // namespace

TEST_F(MetaEconomySceneTest, TenWinsSpawnedAndMergedMakeOneLevelAndOneSpin) {
    Branches::Set("meta", 1);
    BuildScene();
    publisher->Fire(publisher->onReadyEvent);
    Run(0.5f);
    Random::InitState(1);
    for (int win = 1; win <= 10; ++win) {
        SCOPED_TRACE(win);
        mm->Win(1.f, false);
        Run(3.5f);
        EXPECT_EQ(PlayerPrefs::GetInt(kEmojiInventory, 0), win <= 7 ? win : 1) << "one emoji a win";
        if (win < 7) continue;
        PlayerPrefs::SetInt("MetaActivate", 1);
        Open();
        PlayOut();
        Close();
    }
    EXPECT_EQ(PlayerPrefs::GetInt("isTutorialCompleted", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("bestEmoji", 0), 4) << "the tutorial's eight and three more wins";
    EXPECT_EQ(PlayerPrefs::GetInt(kEmojiInventory, -1), 0) << "every emoji spawned";
    EXPECT_TRUE(APair().empty()) << "every pair merged";
    EXPECT_EQ(PlayerPrefs::GetInt("level", 0), 1) << "meta level 2";
    EXPECT_EQ(spins, 1);
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_NE(prizes[0], OfferType::Emoji) << "the seed stops the spin on a prize that adds nothing to merge";
}
