// The merge board in the shipped scene, played through real touches: the unlock, the
// board's restore, a drag's highlight and shaking, refused and near-miss drops, and the
// check that no merge is left. SMILE_TEST_SHOTS=DIR keeps pictures of the board.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "meta_game/activator_meta.h"
#include "meta_game/emoji_move_effects_manager.h"
#include "meta_game/has_meta.h"
#include "meta_game/main_game_meta_controller.h"
#include "meta_game/meta_game_manager.h"
#include "meta_game/single_dragable_object.h"
#include "meta_game/single_place.h"
#include "meta_game/spawn_controller.h"
#include "meta_game/ui_controller.h"
#include "platform/core/join_text.h"
#include "platform/render/ui/canvas.h"
#include "platform/core/branches.h"
#include "platform/core/world.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/store/player_prefs.h"
#include "support/meta_board_scene.h"

using namespace engine;
using namespace smile::ZindleMetaGame;

namespace {

class MetaBoardSceneTest : public MetaBoardScene {};

}  // namespace

TEST_F(MetaBoardSceneTest, UnlockNeedsTheBranchAndHappensOnce) {
    Start(0);
    auto* meta = mm->mainGameMetaController.get();
    meta->CheckMetaActivate();
    EXPECT_FALSE(meta->MetaIsActivate()) << "a closed branch unlocks nothing";
    mm->hasMeta->_setMeta = 1;
    meta->CheckMetaActivate();
    Run(2.5f);
    EXPECT_TRUE(meta->MetaIsActivate());
    EXPECT_TRUE(meta->button->activeSelf());
    EXPECT_TRUE(meta->panelUnlockedArena->gameObject()->activeSelf());
    EXPECT_TRUE(meta->noThanks->interactable) << "the dismiss button comes in after its fade";
    // The board's button stands clear of the daily minigame's button and its countdown.
    auto box = [](const GameObject* g) {
        Vector3 c[4];
        g->GetComponent<RectTransform>()->GetWorldCorners(c);
        return std::pair{c[0], c[2]};
    };
    const auto [lo, hi] = box(meta->button.get());
    GameObject* grab = mm->canvas->gameObject()->FindChild("grabButton");
    for (const GameObject* g : {grab, grab->FindChild("textTime")}) {
        const auto [glo, ghi] = box(g);
        EXPECT_TRUE(hi.x <= glo.x || lo.x >= ghi.x || hi.y <= glo.y || lo.y >= ghi.y) << g->name;
    }
    Shot("meta_unlocked");
    meta->ClosePanelUnlockedArena();
    Run(1);
    meta->CheckMetaActivate();
    EXPECT_FALSE(meta->panelUnlockedArena->gameObject()->activeSelf()) << "announced once";
}

TEST_F(MetaBoardSceneTest, TheSavedBoardIsRebuiltAndADragHighlightsItsTarget) {
    Start(1);
    const int levels[] = {1, 1, 2, 3, 2, 4, 5, 6, 7, 3, 1};
    for (int i = 0; i < 11; ++i) Save(i * 2, levels[i]);
    Save(23, 99);  // beyond the catalogue: left empty, not a crash
    Open();
    EXPECT_FALSE(mm->fields->activeSelf());
    EXPECT_FALSE(mm->canvas->gameObject()->activeSelf());
    for (int i = 0; i < 11; ++i) {
        ASSERT_TRUE(Cell(i * 2)->IsBusy()) << i;
        EXPECT_EQ(Cell(i * 2)->GetCurentObject()->EmojiLevel, levels[i]);
    }
    EXPECT_FALSE(Cell(23)->IsBusy());
    Shot("meta_board");

    Hold({4, 5, 8});  // a level 2 over a free cell, then over the other level 2
    EXPECT_TRUE(Cell(8)->IsSelected());
    EXPECT_FALSE(Cell(5)->IsSelected());
    EXPECT_TRUE(Cell(8)->GetCurentObject()->IsShaking()) << "the merge candidate shakes";
    EXPECT_EQ(Saved(4), 2) << "a held piece stays saved on its cell until it lands";
    Shot("meta_drag");
    Hold({6});  // on to a level 3: the merge target stays in force
    Release(6);
    EXPECT_EQ(Saved(4), 0);
    EXPECT_EQ(Saved(8), 3);
    EXPECT_EQ(Saved(6), 3);

    Hold({0, 1, 6});  // a level 1 over a free cell, then dropped on a level 3
    Release(6);
    EXPECT_EQ(Saved(0), 1) << "dropped on an unequal piece, it goes home";
    EXPECT_EQ(Saved(1), 0);
    EXPECT_TRUE(Cell(0)->IsBusy());
    EXPECT_FALSE(Cell(1)->IsSelected());

    mm->_activatorMeta->DeactivateMeta();
    Run(0.1f);
    EXPECT_TRUE(mm->fields->activeSelf());
    EXPECT_FALSE(Cell(0)->IsBusy()) << "the pieces leave the scene";
    EXPECT_EQ(Saved(0), 1) << "and stay saved";
}

TEST_F(MetaBoardSceneTest, MergeLimitOnlyWhenNothingWaitsAndNoPairIsLeft) {
    Start(1);
    Save(0, 2);
    Save(1, 2);
    Save(2, 1);
    Open();
    MetaGameManager* manager = MetaGameManager::Current();
    int limits = 0;
    manager->onMergeLimit.Add({this, "limit"}, [&limits] { ++limits; });
    PlayerPrefs::SetInt("emojiInventory", 3);
    manager->CheckIfCanMergeFurther();
    PlayerPrefs::SetInt("emojiInventory", 0);
    manager->CheckIfCanMergeFurther();
    EXPECT_EQ(limits, 0) << "emojis waiting, then a pair on the board";
    Hold({0, 1});
    Release(1);
    manager->CheckIfCanMergeFurther();
    EXPECT_EQ(limits, 1) << "a 3 and a 1 left";
}

// Closing the board mid-merge keeps the pair's result on its cell and pays no experience
// for a merge that never showed its result.
TEST_F(MetaBoardSceneTest, AMergeCutShortByClosingPaysNoExperienceAndLosesNoPiece) {
    Start(1);
    Save(0, 1);
    Save(1, 1);
    Open();
    Hold({0, 1});
    Input::PointerUp(0, At(1));
    Run(0.2f);
    Close();
    EXPECT_EQ(PlayerPrefs::GetFloat("expAmount", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("ballsMerged1", 0), 0);
    EXPECT_EQ(Saved(0), 0);
    EXPECT_EQ(Saved(1), 2);
    Run(2);
    EXPECT_EQ(PlayerPrefs::GetFloat("expAmount", 0), 0) << "nothing pays after the board closed";
    Open();
    ASSERT_TRUE(Cell(1)->IsBusy());
    EXPECT_EQ(Cell(1)->GetCurentObject()->EmojiLevel, 2);
    EXPECT_FALSE(Cell(0)->IsBusy());
    Close();
}

TEST_F(MetaBoardSceneTest, TheFirstPieceOfALevelFliesThroughTheHoopAndComesHome) {
    Start(1);
    for (int c : {5, 6, 9, 10}) Save(c, 1);
    Open();
    Hold({5, 6});
    Input::PointerUp(0, At(6));
    Run(1.2f);
    const EmojiMoveEffectsManager* effects = EmojiMoveEffectsManager::Current();
    EXPECT_TRUE(effects->IsFlying()) << "a level-2 piece is made for the first time";
    Shot("meta_hoop");
    Run(1.5f);
    EXPECT_FALSE(effects->IsFlying());
    SingleDragableObject* result = Cell(6)->GetCurentObject();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->_rigTransform->localPosition(), Vector3(0, 0, 0));
    Hold({9, 10});
    Release(10);
    EXPECT_FALSE(effects->IsFlying()) << "the second is no news";
}

// Each camera keeps its own fit: after a visit to the board the level is drawn as before.
TEST_F(MetaBoardSceneTest, TheLevelsCameraKeepsItsSizeAfterTheBoard) {
    Start(1);
    mm->hasMeta->_setMeta = 1;
    mm->mainGameMetaController->CheckMetaActivate();
    const Camera* level = world.Find("Main Camera")->GetComponent<Camera>();
    const float size = level->orthographicSize;
    Open();
    Close();
    Run(0.2f);
    EXPECT_FLOAT_EQ(level->orthographicSize, size);
    EXPECT_NE(mm->_activatorMeta->cameraMeta->GetComponent<Camera>()->orthographicSize, size) << "the board's own fit";
}

// The tutorial's hints stand clear of every cell of the board, in every window: the first,
// over the spawn button, hid the board's last row.
TEST_F(MetaBoardSceneTest, TutorialHintsCoverNoCell) {
    Start(1);
    mm->hasMeta->_setMeta = 1;
    mm->mainGameMetaController->CheckMetaActivate();
    Open();
    UIController* ui = mm->_activatorMeta->uiController.get();
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{720, 1280}, std::pair{600, 800}, std::pair{1280, 720}}) {
        SCOPED_TRACE(JoinText(std::to_string(w), "x", std::to_string(h)));
        device->Resize(w, h);
        Run(0.1f);
        const float half = std::abs(At(1).x - At(0).x) * 0.45f;  // a cell, less its gap
        for (GameObject* hint : ui->_tutorialHints) {
            hint->SetActive(true);
            Run(0.5f);
            Vector3 c[4];
            hint->GetComponent<RectTransform>()->GetWorldCorners(c);
            const Canvas* canvas = Canvas::RootOf(*hint);
            const Vector2 lo = canvas->CanvasToScreen(Vector2(c[0])), hi = canvas->CanvasToScreen(Vector2(c[2]));
            for (int i = 0; i < 24; ++i) {
                const Vector2 at = At(i);
                EXPECT_TRUE(at.x + half <= lo.x || at.x - half >= hi.x || at.y + half <= lo.y || at.y - half >= hi.y)
                    << hint->name << " over cell " << i;
            }
            hint->SetActive(false);
        }
    }
}
