/*
 * Runs a merge in two stages joined by timers. MergeBalls saves the outcome on the board, queues
 * the merge and starts the animation; SpawnNewBall or SpawnNewChest later creates the piece, and
 * FinishEntry destroys the pair and drops the queue entry. The queue is four parallel vectors, so
 * one index describes one merge and they must grow and shrink together. Emoji merges also raise a
 * counter, pay experience and end in MergeComplete, while chest merges stop at FinishEntry.
 */
#include "meta_game/merge_controller.h"

#include <algorithm>
#include <string>

#include "meta_game/best_emoji_rewarded_button.h"
#include "meta_game/level_up_controller.h"
#include "meta_game/meta_game_manager.h"
#include "meta_game/single_dragable_object.h"
#include "meta_game/single_place.h"
#include "meta_game/spawn_controller.h"
#include "platform/core/game_object.h"
#include "platform/store/player_prefs.h"

namespace smile::ZindleMetaGame {

// The counter is keyed by the level of the merged pieces, not of the result: two pieces of level 3
// that make a 4 are counted under "ballsMerged3". A negative saved value reads as 0.
int MergeController::MergedCount(int level) {
    return std::max(0, PlayerPrefs::GetInt(kBallsMerged + std::to_string(level), 0));
}

void MergeController::MergeBalls(SingleDragableObject& ball1, SingleDragableObject& ball2, SinglePlace& place) {
    onBallsMergeStart.Invoke();
    // With their colliders off, the two pieces cannot be picked up or hit again while they wait to
    // be destroyed.
    ball1.EnableCollider(false);
    ball2.EnableCollider(false);
    // The board is saved as it will be once the animation ends, so a crash meanwhile
    // neither loses the pair nor keeps both.
    if (SinglePlace* from = ball1.GetSitingPlace()) from->SavePlace();
    place.SaveAs(ball1.EmojiLevel + 1, ball1.Type());
    _newBallLevels.push_back(ball1.EmojiLevel + 1);
    _newBallPlaces.emplace_back(&place);
    _oldBallA.emplace_back(&ball1);
    _oldBallB.emplace_back(&ball2);
    if (ball1.Type() == DragAbleType::Chest) {
        Invoke("SpawnNewChest", LittleMergeAnimationLenght, [this] { SpawnNewChest(); });
        ball1.MakeLittleMergeAnimationA();
        ball2.MakeLittleMergeAnimationB();
    } else if (ball1.Type() == DragAbleType::Emoji) {
        // Only read here, to choose the animation and its matching delay. The counter rises in
        // SpawnNewBall, so a second merge of the same level started before that also gets the long
        // animation.
        const bool first = MergedCount(ball1.EmojiLevel) == 0;
        Invoke("SpawnNewBall", first ? MergeAnimationLenght : LittleMergeAnimationLenght, [this] { SpawnNewBall(); });
        if (first) {
            ball1.MakeMergeAnimationA();
            ball2.MakeMergeAnimationB();
        } else {
            ball1.MakeLittleMergeAnimationA();
            ball2.MakeLittleMergeAnimationB();
        }
    }
}

// Removes the front entry, so callers must have read its level and place beforehand. A null result
// skips just the effect: the pair is still destroyed and the entry dropped, which lets IsMerging
// become false.
void MergeController::FinishEntry(SingleDragableObject* result, bool discovered) {
    if (result) {
        if (discovered)
            result->MakeMergeSpawnEffect();
        else
            result->MakeLilMergeSpawnEffect();
    }
    for (auto* old : {_oldBallA.front().get(), _oldBallB.front().get()})
        if (old) GameObject::Destroy(old->gameObject());
    _newBallPlaces.erase(_newBallPlaces.begin());
    _newBallLevels.erase(_newBallLevels.begin());
    _oldBallA.erase(_oldBallA.begin());
    _oldBallB.erase(_oldBallB.begin());
}

void MergeController::SpawnNewBall() {
    if (_newBallLevels.empty()) return;
    SinglePlace* place = _newBallPlaces.front().get();
    const int level = _newBallLevels.front();
    if (audioSource) audioSource->Play();
    auto* spawn = gameObject()->GetComponent<SpawnController>();
    SingleDragableObject* result = nullptr;
    if (place && spawn) {
        place->LiftPlace();
        result = spawn->SpawnAndReturnNewEmoji(level, *place, false, DragAbleType::Emoji);
    }
    const std::string key = kBallsMerged + std::to_string(level - 1);
    // The count from before this merge is kept, because the experience, the rewarded button and
    // the spawn effect below all take zero to mean a first merge, although the saved value is
    // already one higher.
    const int merged = MergedCount(level - 1);
    PlayerPrefs::SetInt(key, merged + 1);
    if (auto* levelUp = gameObject()->GetComponent<LevelUpController>(); levelUp && spawn)
        levelUp->AddEXP(level, spawn->GetBestEmojiNum(), merged == 0);
    if (auto* button = gameObject()->GetComponent<BestEmojiRewardedButton>(); button && merged == 0) button->NewBall();
    FinishEntry(result, merged == 0);
    Invoke("MergeComplete", 0.6f, [this] { MergeComplete(); });
}

void MergeController::SpawnNewChest() {
    if (_newBallLevels.empty()) return;
    SinglePlace* place = _newBallPlaces.front().get();
    if (audioSource) audioSource->Play();
    SingleDragableObject* result = nullptr;
    if (auto* spawn = gameObject()->GetComponent<SpawnController>(); place && spawn) {
        place->LiftPlace();
        result = spawn->SpawnAndReturnNewEmoji(_newBallLevels.front(), *place, false, DragAbleType::Chest);
    }
    FinishEntry(result, false);
}

// Comes 0.6 s after the new piece appears, and the check for remaining merges another 0.6 s later,
// so about 1.2 s after the spawn.
void MergeController::MergeComplete() {
    onBallsMerge.Invoke();
    if (MetaGameManager* manager = MetaGameManager::Current()) manager->CheckIfCanMergeFurtherWithDelay(0.6f);
}

void MergeController::CancelPending() {
    CancelInvoke("SpawnNewBall");
    CancelInvoke("SpawnNewChest");
    auto* spawn = gameObject()->GetComponent<SpawnController>();
    for (std::size_t i = 0; i < _newBallLevels.size(); ++i) {
        // SpawnNewBall will no longer run for this entry, so the level reached is recorded here.
        // The type is read from the old piece, hence before it is destroyed; chests do not count
        // towards the best emoji.
        if (spawn && _oldBallA[i] && _oldBallA[i]->Type() == DragAbleType::Emoji) spawn->SaveBestEmoji(_newBallLevels[i]);
        for (auto* old : {_oldBallA[i].get(), _oldBallB[i].get()})
            if (old) GameObject::Destroy(old->gameObject());
    }
    _newBallPlaces.clear();
    _newBallLevels.clear();
    _oldBallA.clear();
    _oldBallB.clear();
}

}  // namespace smile::ZindleMetaGame
