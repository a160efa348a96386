/*
 * Joins the meta-game's components on one object: calls come in here, are passed to the spawn,
 * level-up and UI controllers, and the outcome is announced through events. Awake collects those
 * components, and the methods test each reference before using it. Inventory changes made here are
 * followed by ShowInventory, so the displayed amount matches the stored one.
 */
#include "meta_game/meta_game_manager.h"

#include "ads/video_script.h"
#include "meta_game/best_emoji_rewarded_button.h"
#include "meta_game/level_up_controller.h"
#include "meta_game/main_game_meta_controller.h"
#include "meta_game/single_dragable_object.h"
#include "meta_game/spawn_controller.h"
#include "meta_game/ui_controller.h"
#include "platform/core/statics.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/time/random.h"

namespace smile::ZindleMetaGame {

ObjectRef<MetaGameManager> MetaGameManager::current;
namespace {
// Registers the reset during static initialization, so a hub from an earlier run does not stay
// behind in current; the bool exists only to make that call happen.
const bool kResetCurrent = Statics::OnReset([] { MetaGameManager::current = {}; });
constexpr int kRewardedExtraEmoji = 13;
}  // namespace

void MetaGameManager::Awake() {
    current = this;
    if (Camera* main = Camera::main()) mainGameMetaController = main->gameObject()->GetComponent<MainGameMetaController>();
    _spawnController = gameObject()->GetComponent<SpawnController>();
    _levelUpController = gameObject()->GetComponent<LevelUpController>();
    _uiController = gameObject()->GetComponent<UIController>();
    _bestEmojiRewardedButton = gameObject()->GetComponent<BestEmojiRewardedButton>();
    if (_isAutoAddEggs) AutoAddEmoji();
}

void MetaGameManager::OnDestroy() {
    // Cleared only while it still points here, so a hub that woke up later and took the place is
    // not wiped by the old one's destruction.
    if (current.get() == this) current = {};
}

void MetaGameManager::AutoAddEmoji() {
    AddEmoji(1);
    // Schedules itself again after a random 1 to 2 s, so the single call in Awake keeps it going.
    Invoke("AutoAddEmoji", Random::Range(1.f, 2.f), [this] { AutoAddEmoji(); });
}

void MetaGameManager::Update() {
    if (Input::GetKeyDown("o")) AddEmoji(1);
}

void MetaGameManager::ShowInventory() {
    if (_uiController && _spawnController) _uiController->UpdateEmojiAmount(_spawnController->GetCollectedEmojiAmount());
}

void MetaGameManager::ActivateMeta() {
    ShowInventory();
    OpenMetaGame();
}

void MetaGameManager::OpenMetaGame() {
    // Set before the event, so listeners that ask IsMetaActive already see the board as open.
    // CloseMetaGame clears it before its own event in the same way.
    _metaIsActive = true;
    onMetaGameOpen.Invoke();
    ShowInventory();
}

void MetaGameManager::CloseMetaGame() {
    _metaIsActive = false;
    onMetaGameClose.Invoke();
    if (_bestEmojiRewardedButton) _bestEmojiRewardedButton->HideRewardedButton();
}

void MetaGameManager::AddEmoji(int amount) {
    if (!_spawnController) return;
    _spawnController->AddEmojiToInventory(amount);
    ShowInventory();
}

void MetaGameManager::AddExtraEmojiForRewarded() {
    VideoScript* ad = VideoScript::_instance.get();
    if (!ad) return;
    // The reward kind has to be in place before ShowRewarded starts the video. One clock reading
    // serves both interstitial times, so they stay equal.
    ad->revardType = kRewardedExtraEmoji;
    const std::int64_t now = VideoScript::GetTimestamp();
    ad->lastInterstitial = now;
    ad->lastInterstitialTouch = now;
    ad->ShowRewarded();
}

void MetaGameManager::SpawnEmoji() {
    if (_spawnController) _spawnController->SpawnCollectedEmoji();
    ShowInventory();
    onBallSpawn.Invoke();
}

void MetaGameManager::ShowChestOffer() {
    if (_levelUpController) _levelUpController->ShowChestReward();
}

void MetaGameManager::CheckIfCanMergeFurtherWithDelay(float delay) {
    // Each check stands on its own, so they may overlap: no shared name to cancel by.
    Invoke("CheckIfCanMergeFurther", delay, [this] { CheckIfCanMergeFurther(); });
}

// Raises onMergeLimit when the inventory is empty and no two emojis on the board share a level.
// Levels 3, 5, 3 stop at the second 3, while 3, 5, 8 raise the event, as does a board without
// emojis.
void MetaGameManager::CheckIfCanMergeFurther() {
    if (!_spawnController || _spawnController->GetCollectedEmojiAmount() > 0) return;
    if (!_spawnController->ParentTransform) return;
    std::vector<int> levels;
    for (SingleDragableObject* piece : _spawnController->ParentTransform->GetComponentsInChildren<SingleDragableObject>()) {
        // Chests do not count as a possible merge, and a piece already being destroyed may still
        // hang under the parent, where it would pass for a partner.
        if (piece->Type() != DragAbleType::Emoji || piece->gameObject()->isDestroying()) continue;
        for (int level : levels)
            if (level == piece->EmojiLevel) return;
        levels.push_back(piece->EmojiLevel);
    }
    onMergeLimit.Invoke();
}

}  // namespace smile::ZindleMetaGame
