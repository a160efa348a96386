#pragma once
// A button that comes and goes while the board is open: a rewarded video for a free copy of
// the best emoji made so far, placed on a free cell.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/image.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class MetaGameManager;
class MetaTutorialController;
class SpawnController;
class UIController;

class BestEmojiRewardedButton : public ComponentOf<BestEmojiRewardedButton, Behaviour> {
public:
    ENGINE_COMPONENT(BestEmojiRewardedButton)

    ObjectRef<Button> RewardedButton;
    ObjectRef<Image> BallImage;
    float WaitTime = 20, ShowTime = 8;  // seconds hidden between showings; seconds shown
    ObjectRef<GameObject> panelNoRewarded, loading;

    void Start() override;
    void Update() override;

    void NewBall();
    void ShowRewardedButton();
    void HideRewardedButton();
    void OnRewardedButtonClick();
    // The reward of "RV_BEST_EMOJI": the best emoji on a free cell, when one is left.
    void Spawn();
    bool IsShown() const { return _isShown; }

private:
    bool CanShow() const;

    ObjectRef<SpawnController> _spawnController;
    ObjectRef<MetaTutorialController> _tutorialController;
    ObjectRef<UIController> _uiController;
    ObjectRef<MetaGameManager> _gameManager;
    float _timer = 0;
    bool _isShown = false;
};

}  // namespace smile::ZindleMetaGame
