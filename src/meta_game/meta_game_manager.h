/*
 * Other components reach the hub through Current(), which is null before Awake and after
 * OnDestroy, so callers must test it. They subscribe to its four events to follow opening,
 * closing, spawning and the moment merges run out.
 */
#pragma once
// The meta-game's hub: raises the meta events, owns the inventory actions and checks
// whether any merge is left on the board.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object_ref.h"

namespace smile {
class MainGameMetaController;
}

namespace smile::ZindleMetaGame {
using namespace engine;

class SpawnController;
class UIController;
class LevelUpController;
class BestEmojiRewardedButton;

class MetaGameManager : public ComponentOf<MetaGameManager, Behaviour> {
public:
    ENGINE_COMPONENT(MetaGameManager)

    static ObjectRef<MetaGameManager> current;
    static MetaGameManager* Current() { return current.get(); }

    int _extraEmojiAmount = 10;
    int _chestsPerCupAmount = 5;
    // Read once in Awake; setting it later does not start the automatic supply.
    bool _isAutoAddEggs = false;
    Event<> onMetaGameOpen, onMetaGameClose, onBallSpawn, onMergeLimit;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    bool IsMetaActive() const { return _metaIsActive; }
    void ActivateMeta();
    void OpenMetaGame();
    void CloseMetaGame();
    void AddEmoji(int amount);
    // Adds the fixed extra amount at once, without a video; AddExtraEmojiForRewarded asks for the
    // video instead.
    void AddExtraEmoji() { AddEmoji(_extraEmojiAmount); }
    void AddExtraEmojiForRewarded();
    void SpawnEmoji();
    int GetChestSpawnAmount() const { return _chestsPerCupAmount; }
    void ShowChestOffer();
    void CheckIfCanMergeFurtherWithDelay(float delay);
    // Checks at once and raises onMergeLimit on each call that finds no pair, so listeners must
    // accept repeats.
    void CheckIfCanMergeFurther();

private:
    void AutoAddEmoji();
    void ShowInventory();

    ObjectRef<MainGameMetaController> mainGameMetaController;
    ObjectRef<SpawnController> _spawnController;
    ObjectRef<UIController> _uiController;
    ObjectRef<LevelUpController> _levelUpController;
    ObjectRef<BestEmojiRewardedButton> _bestEmojiRewardedButton;
    bool _metaIsActive = false;
};

}  // namespace smile::ZindleMetaGame
