/*
 * Opens the offer whenever its object is enabled, unlocks the buttons once the panel has settled
 * and, for the reward variant, a video is ready, and closes by switching its own object off.
 * SwitchButton chooses the variant and Show reads that choice, so it has to be set before the
 * opening. The animation passes control on through two flags: FixedUpdate waits for the panel to
 * settle, then for a video that was not ready at the opening.
 */
#include "levels_other/special_level.h"

#include "ads/video_script.h"
#include "game_flow/main_manager.h"
#include "platform/render/ui/text.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween.h"

namespace smile {

void SpecialLevel::OnEnable() { Show(); }

bool SpecialLevel::RewardedAvailable() const {
    const VideoScript* ad = videoScript ? videoScript.get() : VideoScript::_instance.get();
    return ad && ad->isRevardedAvailable;
}

void SpecialLevel::SetLoading(bool on) {
    if (!panelLoading || !dackgroundButton) return;
    panelLoading->gameObject()->SetActive(on);
    dackgroundButton->gameObject()->SetActive(on);
}

void SpecialLevel::Show() {
    // A Hide from the last half second still has its SwitchOff waiting, which would close the
    // offer just reopened.
    CancelInvoke("SwitchOff");
    clicked = _isEnabled = _isAnimateEnd = false;
    if (background) {
        background->gameObject()->SetActive(true);
        background->color = Color(0, 0, 0, 0);
        DOColor(*background, kDimmed, 0.5f);
    }
    if (buttonPlay) buttonPlay->interactable = false;
    if (button) button->interactable = false;
    SetLoading(false);
    // The loading images stay up only for a reward offer whose video is not ready yet.
    SetLoading(_isReward && !RewardedAvailable());
    if (panel) {
        Transform* t = panel->transform();
        t->SetLocalScale({0, 0, 1});
        // The panel grows from 0 to 1.14 in 0.3 s and settles at 1 in another 0.2 s. The buttons
        // unlock only after that, and _isAnimateEnd keeps FixedUpdate from unlocking play any
        // earlier.
        t->DOScale(kPopScale, 0.3f).OnComplete(this, [this, t] {
            t->DOScale(1.f, 0.2f).OnComplete(this, [this] {
                if (_isReward && RewardedAvailable()) EnableButtons();
                if (button) button->interactable = true;
                _isAnimateEnd = true;
            });
        });
    }
    FadeInNoThanks();
}

void SpecialLevel::FadeInNoThanks() {
    if (!buttonNoThanks) return;
    buttonNoThanks->interactable = false;
    Text* label = buttonNoThanks->gameObject()->GetComponentInChildren<Text>(true);
    if (!label) return;
    Color c = label->color;
    c.a = 0;
    label->color = c;
    // With the 2 s delay and the 0.4 s fade, declining becomes possible about 2.4 s after the
    // opening.
    DOFade(*label, 1, 0.4f).SetDelay(2).OnComplete(this, [this] {
        if (buttonNoThanks) buttonNoThanks->interactable = true;
    });
}

void SpecialLevel::FixedUpdate() {
    if (_isAnimateEnd && !_isEnabled && _isReward && RewardedAvailable()) {
        EnableButtons();
        _isEnabled = true;
    }
}

void SpecialLevel::EnableButtons() {
    // A press already taken keeps the button locked, even if a video becomes ready later.
    if (buttonPlay) buttonPlay->interactable = !clicked;
    SetLoading(false);
}

void SpecialLevel::Hide() {
    // This also clears _isReward, so FixedUpdate cannot unlock the play button while the panel
    // closes.
    SwitchButton(false);
    if (buttonPlay) buttonPlay->interactable = false;
    // The switch shows the plain button while the panel shrinks: it must not start a level too.
    if (button) button->interactable = false;
    if (buttonNoThanks) {
        buttonNoThanks->interactable = false;
        if (Text* label = buttonNoThanks->gameObject()->GetComponentInChildren<Text>(true)) {
            // A fade-in still in its delay would otherwise bring the text back and unlock the
            // button during the close.
            DOTween::Kill(*label);
            DOFade(*label, 0, 0.4f);
        }
    }
    if (background) {
        DOTween::Kill(*background);
        DOColor(*background, Color(0.25f, 0.24f, 0.24f, 0), 0.5f).OnComplete(this, [this] {
            if (background) background->gameObject()->SetActive(false);
        });
    }
    // Closed for good once the animations end: switching the panel off lets the next offer
    // open it afresh, where a panel left on would never run its opening again.
    Invoke("SwitchOff", 0.5f, [this] { gameObject()->SetActive(false); });
    if (panel) {
        panel->transform()->DOKill();
        panel->transform()->DOScale(0.f, 0.3f).OnComplete(this, [this] { _isEnabled = _isAnimateEnd = false; });
    }
}

// Shows one preview and hides the others; a number outside the list hides them all.
void SpecialLevel::SetPanel(int num) {
    for (std::size_t i = 0; i < LevelPanels.size(); ++i)
        if (LevelPanels[i]) LevelPanels[i]->SetActive(static_cast<int>(i) == num);
}

void SpecialLevel::SwitchButton(bool isReward) {
    _isReward = isReward;
    if (buttonPlay) buttonPlay->gameObject()->SetActive(isReward);
    if (button) button->gameObject()->SetActive(!isReward);
}

void SpecialLevel::Clicked() {
    if (clicked) return;
    clicked = true;
    MainManager::_instance->TakeBonusLevel();
}

}  // namespace smile
