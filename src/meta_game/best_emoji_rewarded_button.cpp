/*
 * One timer drives the offer: it counts the hidden wait and the shown time in turn, and when it
 * runs out Update hides the button, shows it or tries again shortly. A press only asks for the
 * video; the reward comes later through Spawn, which places the piece and hides the button.
 * NewBall cuts the wait short or refreshes the picture.
 */
#include "meta_game/best_emoji_rewarded_button.h"

#include "meta_game/meta_game_manager.h"
#include "meta_game/meta_tutorial_controller.h"
#include "meta_game/rewarded_request.h"
#include "meta_game/single_dragable_object.h"
#include "meta_game/spawn_controller.h"
#include "meta_game/ui_controller.h"
#include "platform/time/time.h"

namespace smile::ZindleMetaGame {

namespace {
constexpr int kRewardedBestEmoji = 10;
constexpr float kRetrySeconds = 2;
}  // namespace

void BestEmojiRewardedButton::Start() {
    _spawnController = gameObject()->GetComponent<SpawnController>();
    _tutorialController = gameObject()->GetComponent<MetaTutorialController>();
    _uiController = gameObject()->GetComponent<UIController>();
    _gameManager = gameObject()->GetComponent<MetaGameManager>();
    _timer = WaitTime;
    if (RewardedButton)
        RewardedButton->onClick.Add(this, "OnRewardedButtonClick", [](BestEmojiRewardedButton& b) { b.OnRewardedButtonClick(); });
}

// A missing spawner or tutorial component keeps the offer hidden, while a missing UI controller
// counts as no wheel on screen.
bool BestEmojiRewardedButton::CanShow() const {
    return _spawnController && _spawnController->HasFreeSpace() && _tutorialController &&
           _tutorialController->IsTutorialComplete() && !(_uiController && _uiController->IsShownWheel());
}

void BestEmojiRewardedButton::Update() {
    // The timer stands still while the board is closed: closed with 5 s left to wait, it still has
    // 5 s at the next opening.
    if (!_gameManager || !_gameManager->IsMetaActive()) return;
    _timer -= Time::deltaTime();
    if (_timer > 0) return;
    // With the default times the button is hidden for 20 s and shown for 8 s. If CanShow refuses
    // at the end of the wait, it is asked again every 2 s instead of every frame.
    if (_isShown)
        HideRewardedButton();
    else if (CanShow())
        ShowRewardedButton();
    else
        _timer = kRetrySeconds;
}

void BestEmojiRewardedButton::ShowRewardedButton() {
    const bool ready = RewardedAvailable();
    if (panelNoRewarded) panelNoRewarded->SetActive(!ready);
    if (loading) loading->SetActive(!ready);
    if (RewardedButton) {
        RewardedButton->interactable = ready;
        RewardedButton->gameObject()->SetActive(true);
    }
    const SingleDragableObject* best = _spawnController ? _spawnController->GetBestEmoji() : nullptr;
    if (BallImage && best) BallImage->sprite = best->BallSprite;
    _isShown = true;
    _timer = ShowTime;
}

void BestEmojiRewardedButton::HideRewardedButton() {
    if (RewardedButton) RewardedButton->gameObject()->SetActive(false);
    _isShown = false;
    _timer = WaitTime;
}

// A visible button gets the new picture and a full ShowTime again. A hidden one appears at once,
// without asking CanShow.
void BestEmojiRewardedButton::NewBall() {
    if (_isShown) {
        const SingleDragableObject* best = _spawnController ? _spawnController->GetBestEmoji() : nullptr;
        if (BallImage && best) BallImage->sprite = best->BallSprite;
    } else {
        ShowRewardedButton();
    }
    _timer = ShowTime;
}

void BestEmojiRewardedButton::OnRewardedButtonClick() { RequestRewarded(kRewardedBestEmoji); }

// A reward that comes after the board closed places nothing: the closed board is rebuilt
// from the save at the next opening, and a piece left in it would come back twice.
void BestEmojiRewardedButton::Spawn() {
    if (!_gameManager || !_gameManager->IsMetaActive()) return;
    // Checked again because the board can fill up between the showing and the reward.
    if (!_spawnController || !_spawnController->HasFreeSpace()) return;
    _spawnController->SpawnNewBestEmoji(_spawnController->GetBestEmojiNum(), true);
    HideRewardedButton();
}

}  // namespace smile::ZindleMetaGame
