/*
 * Shows or hides the meta-game's entry button and keeps the unlock flag and the emoji count in
 * PlayerPrefs. CheckMetaActivate writes the flag once, slides the button in and opens the
 * announcement; on later runs Awake finds the flag and puts the button straight in its place.
 */
#include "meta_game/main_game_meta_controller.h"

#include <algorithm>

#include "meta_game/has_meta.h"
#include "platform/core/log.h"
#include "platform/tween/shortcuts.h"

namespace smile {

namespace {
const Color kDimmer(0.25f, 0.24f, 0.24f, 0.8f);
const Color kLabelHidden(0.85f, 0.85f, 0.85f, 0);
}  // namespace

// Without the unlock flag the button waits, inactive, at kHiddenX, which is where the slide in
// CheckMetaActivate starts from.
void MainGameMetaController::Awake() {
    if (MetaIsActivate() && pointButtonMeta) {
        SetButtonX(pointButtonMeta->localPosition().x);
        if (button) button->SetActive(true);
    } else {
        SetButtonX(kHiddenX);
        if (button) button->SetActive(false);
    }
}

void MainGameMetaController::SetButtonX(float x) {
    if (!button) return;
    Vector3 p = button->transform()->localPosition();
    p.x = x;
    button->transform()->SetLocalPosition(p);
}

void MainGameMetaController::ActivateButton() {
    if (!button) return;
    if (pointButtonMeta) SetButtonX(pointButtonMeta->localPosition().x);
    button->SetActive(true);
}

void MainGameMetaController::DeactivateButton() {
    if (button) button->SetActive(false);
}

// A negative amount takes emojis out. The stored count stops at zero, so 3 with -5 gives 0.
void MainGameMetaController::AddEmojiToInventory(int amount) {
    if (amount == 0) return;
    PlayerPrefs::SetInt(_emojiInventory, std::max(0, GetCollectedBallsAmount() + amount));
}

void MainGameMetaController::PayLevelWin() {
    if (hasMeta && hasMeta->_setMeta != 0) AddEmojiToInventory(kEmojisPerWin);
}

int MainGameMetaController::GetCollectedBallsAmount() const {
    return std::max(0, PlayerPrefs::GetInt(_emojiInventory, 0));
}

void MainGameMetaController::CheckMetaActivate() {
    if (!hasMeta || hasMeta->_setMeta == 0 || MetaIsActivate()) return;
    // Saved before the animations, so an interrupted announcement is not repeated: MetaIsActivate
    // tests for the key and turns later calls away.
    PlayerPrefs::SetInt(_metaActivate, 1);
    Log::Info("meta-game unlocked");
    if (button) {
        button->SetActive(true);
        if (pointButtonMeta) button->transform()->DOLocalMoveX(pointButtonMeta->localPosition().x, 1).SetEase(Ease::Linear);
    }
    OpenPanelUnlockedArena();
}

// Runs in steps from one start: the dimmer darkens over 0.5 s, the panel grows from 0.5 to 0.7 s,
// and the label fades in from 2 to 2.4 s, when noThanks becomes clickable.
void MainGameMetaController::OpenPanelUnlockedArena() {
    if (!panelUnlockedArena) return;
    panelUnlockedArena->gameObject()->SetActive(true);
    panelUnlockedArena->color = Color(0, 0, 0, 0);
    DOColor(*panelUnlockedArena, kDimmer, 0.5f);
    if (panel) {
        panel->SetLocalScale({0, 0, 1});
        panel->DOScale(1, 0.2f).SetDelay(0.5f);
    }
    if (flash) {
        flash->SetLocalScale({0, 0, 1});
        flash->DOScale(1, 0.2f);
    }
    if (noThanks) noThanks->interactable = false;
    if (noThanksLabel) {
        noThanksLabel->color = kLabelHidden;
        DOFade(*noThanksLabel, 1, 0.4f).SetDelay(2).OnComplete(this, [this] {
            if (noThanks) noThanks->interactable = true;
        });
    }
}

void MainGameMetaController::ClosePanelUnlockedArena() {
    if (!panelUnlockedArena) return;
    // The target keeps kDimmer's colour and drops only its alpha, so the tint does not shift. This
    // 0.5 s fade is the longest, so the panel, flash and label finish before the object is
    // switched off.
    DOColor(*panelUnlockedArena, Color(kDimmer.r, kDimmer.g, kDimmer.b, 0), 0.5f).OnComplete(this, [this] {
        if (panelUnlockedArena) panelUnlockedArena->gameObject()->SetActive(false);
    });
    if (panel) panel->DOScale(0, 0.3f);
    if (flash) flash->DOScale(0, 0.2f);
    if (noThanksLabel) DOFade(*noThanksLabel, 0, 0.4f);
}

}  // namespace smile
