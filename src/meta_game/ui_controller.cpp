/*
 * Drives the meta-game screen: spawn button, level bar, fortune wheel, prize panels and offline
 * income. Start finds the sibling controllers and binds the fixed buttons, and Update keeps the
 * buttons in step with what is available. The wheel runs in two rounds, a free spin and then a
 * second chance for a rewarded request; _hasRewardedSpin tells them apart and _isShownWheel says
 * whether the wheel sequence is still going on. What the wheel owes is also kept in
 * PendingWheelPrize, from which ReopenOwedWheel resumes.
 */
#include "meta_game/ui_controller.h"

#include <algorithm>
#include <string>

#include "meta_game/best_emoji_rewarded_button.h"
#include "meta_game/level_up_controller.h"
#include "meta_game/meta_game_manager.h"
#include "meta_game/pending_wheel_prize.h"
#include "meta_game/prize_offer_panel.h"
#include "meta_game/rewarded_request.h"
#include "meta_game/spawn_controller.h"
#include "meta_game/spin_wheel.h"
#include "platform/core/join_text.h"
#include "platform/core/log.h"
#include "platform/tween/dotween.h"
#include "shop/element.h"
#include "shop/shop.h"

namespace smile::ZindleMetaGame {

namespace {
// Accepts null, so callers can pass an object that was never assigned.
void Show(GameObject* g, bool shown) {
    if (g) g->SetActive(shown);
}

void PopIn(GameObject* panel) {
    if (!panel) return;
    panel->SetActive(true);
    // Starts the panel at 60 percent size; the OutBack ease then carries it slightly past full
    // size before it settles at 1.
    panel->transform()->SetLocalScale({0.6f, 0.6f, 1});
    panel->transform()->DOScale(1, 0.3f).SetEase(Ease::OutBack);
}
}  // namespace

void UIController::Start() {
    _levelUpController = gameObject()->GetComponent<LevelUpController>();
    _spawnController = gameObject()->GetComponent<SpawnController>();
    _bestEmojiRewardedButton = gameObject()->GetComponent<BestEmojiRewardedButton>();
    if (NoSpinButton) NoSpinButton->onClick.Add(this, "HideWheel", [](UIController& ui) { ui.HideWheel(); });
    // Shared by the ordinary and the new-skin accept buttons; the controller is looked up at click
    // time, not captured.
    auto take = [](UIController& ui) {
        if (ui._levelUpController) ui._levelUpController->GetUpgrade();
    };
    if (_offer && _offer->_offerAcceptButton) _offer->_offerAcceptButton->onClick.Add(this, "GetUpgrade", take);
    if (_offerAcceptButtonNewSkin) _offerAcceptButtonNewSkin->onClick.Add(this, "GetUpgrade", take);
    if (_offer && _offer->_doubleOfferAcceptButton)
        _offer->_doubleOfferAcceptButton->onClick.Add(this, "GetDoubleUpgradeAd", [](UIController& ui) {
            if (ui._levelUpController) ui._levelUpController->GetDoubleUpgradeAd();
        });
}

void UIController::ActivateUI() {
    // Relies on Start having found the spawn controller; without one the count is 0 and the button
    // offers the rewarded request.
    UpdateEmojiAmount(_spawnController ? _spawnController->GetCollectedEmojiAmount() : 0);
}

void UIController::UpdateEmojiAmount(int num) {
    // One button has two roles: with emojis left it spawns one, and at 0 it asks for more through
    // a rewarded request.
    const bool spawn = num > 0;
    Show(RewardedMoreBallsButton, !spawn);
    Show(countBadge, spawn);
    if (emojiAmountText && spawn) emojiAmountText->SetText(std::to_string(num));
    Bind(spawn);
}

void UIController::Bind(bool spawn) {
    if (!spawnButton) return;
    // Bind runs on each count update, so without this a single click would run every handler added
    // so far.
    spawnButton->onClick.Clear();
    // The role is captured by value, so a handler keeps it until Bind is called again.
    spawnButton->onClick.Add({this, "SpawnButton"}, [spawn] {
        MetaGameManager* manager = MetaGameManager::Current();
        if (!manager) return;
        if (spawn)
            manager->SpawnEmoji();
        else
            manager->AddExtraEmojiForRewarded();
    });
}

void UIController::Update() {
    // Checked every frame, because rewarded availability can change without any call to this
    // class.
    const bool usable = RewardedAvailable() || (_spawnController && _spawnController->GetCollectedEmojiAmount() != 0);
    if (spawnButton) spawnButton->interactable = usable;
    Show(MetaBallSpawnPanelNoRewarded, !usable);
    Show(MoreBallsNoRewarded, !usable);
    // The cover alone, not the "🎬 SPIN" it would let read through.
    const bool noVideo = _isShownWheel && !_hasRewardedSpin && !RewardedAvailable();
    Show(SpinNoRewarded, noVideo);
    // Touched only in the second round; in the free round the choice made by ResetWheel stands.
    if (_isShownWheel && !_hasRewardedSpin) Show(SpinButtonForRvText, !noVideo);
}

void UIController::LevelUp(int levelNum) {
    if (LevelUpSliderAnimator) {
        // Completes a punch still running, so the bar is back at its resting scale before the next
        // one; otherwise two quick level-ups could leave it distorted.
        DOTween::Kill(*LevelUpSliderAnimator, true);
        LevelUpSliderAnimator->DOPunchScale({0.18f, 0.18f, 0}, 0.6f, 5);
    }
    // Stored because the delayed call takes no argument; the new number appears one second later,
    // after the punch has ended.
    LevelNumber = levelNum;
    Invoke("SetLevelNumber", 1, [this] { SetLevelNumber(); });
}

void UIController::SetLevelNumber(int num) {
    if (LevelText) LevelText->SetText(std::to_string(num));
    // The goal is the next level: at level 4 the two labels read 4 and 5.
    if (GoalLevelText) GoalLevelText->SetText(std::to_string(num + 1));
}

void UIController::SetLevelSliderAmount(float amount) {
    if (LevelUpSlider) LevelUpSlider->SetFillAmount(amount);
}

// Labels and header follow _hasRewardedSpin, so callers set that flag first.
void UIController::ResetWheel() {
    if (WheelPart) WheelPart->SetLocalEulerAngles({0, 0, 0});
    Show(SpinButtonText, _hasRewardedSpin);
    Show(SpinButtonForRvText, !_hasRewardedSpin);
    _isShownWheel = true;
    Show(LuckWheelAnimator, true);
    if (WheelPanelHeader) WheelPanelHeader->SetText(_hasRewardedSpin ? "LEVEL UP!" : "SECOND CHANCE!");
}

void UIController::ShowWheel() {
    _hasRewardedSpin = true;
    ResetWheel();
    if (_bestEmojiRewardedButton) _bestEmojiRewardedButton->HideRewardedButton();
    Log::Info("fortune wheel shown");
}

// After a prize: the free spin's prize leads to the second chance, the second one's back to the board.
void UIController::RequestRewardedSpin() {
    if (!_hasRewardedSpin) {
        // ShowSpinReward has already switched the wheel object off, so clearing the flag is
        // enough.
        _isShownWheel = false;
        return;
    }
    _hasRewardedSpin = false;
    ResetWheel();
}

// A spin still turning, or its prize still to come, keeps the wheel up.
void UIController::HideWheel() {
    if (spinWheel && spinWheel->IsBusy()) return;
    _isShownWheel = false;
    Show(LuckWheelAnimator, false);
    // Leaving by choice gives up the spin still owed, so it does not come back at the next start.
    PendingWheelPrize::Clear();
}

// A spin or a prize the wheel still owed when the game was killed comes back as it was.
void UIController::ReopenOwedWheel() {
    using Owed = PendingWheelPrize::Owed;
    const Owed owed = PendingWheelPrize::Get();
    if (owed == Owed::Nothing) return;
    Log::Info(JoinText("fortune wheel owed ", std::to_string(static_cast<int>(owed)), ", reopened"));
    if (owed == Owed::FreeSpin) {
        ShowWheel();
        return;
    }
    // True only for a free spin's prize, so that collecting it still leads to the second chance; a
    // paid spin or its prize ends the sequence.
    _hasRewardedSpin = owed == Owed::FreeSpinPrize;
    if (owed == Owed::PaidSpin) {
        ResetWheel();
        // This spin was already earned, so it starts without a click or another rewarded request.
        if (spinWheel) spinWheel->Spin();
        return;
    }
    // The prize is already decided, so the wheel is not drawn again; the flag alone marks the
    // sequence as running.
    _isShownWheel = true;
    if (_bestEmojiRewardedButton) _bestEmojiRewardedButton->HideRewardedButton();
    ShowOffer(PendingWheelPrize::Type(), PendingWheelPrize::Amount());
}

void UIController::ShowOffer(OfferType type, float rewardAmount) {
    if (type == OfferType::Skin) {
        // Only type and amount are kept in the pending prize, so a reopened skin offer picks its
        // skin again.
        _element = shop ? shop->RandomElementToWheel() : nullptr;
        if (_element && !_element->IsBuy()) {
            _offeredType = type;
            _offeredAmount = rewardAmount;
            // Recorded before the panel appears, so a game killed while the offer is open can show
            // it again.
            PendingWheelPrize::OwePrize(_hasRewardedSpin, type, rewardAmount);
            if (_offerImageNewSkin) _offerImageNewSkin->sprite = _element->icon;
            Show(_offerAnimatorNewSkin, true);
            Log::Info(JoinText("offer Skin ", _element->typeName(), std::to_string(_element->Number())));
            return;
        }
        // The shop hands back an owned skin when none is left: the sector pays stars instead.
        type = OfferType::Stars;
        rewardAmount = kStarsForOwnedSkins;
    }
    // Set after the skin fallback, so these fields hold the stars given in place of an owned skin.
    _offeredType = type;
    _offeredAmount = rewardAmount;
    if (_offer && _offer->Show(type, rewardAmount)) {
        // Recorded only once the panel has accepted the offer; a refused one is cleared below and
        // so is not retried at every start.
        PendingWheelPrize::OwePrize(_hasRewardedSpin, type, rewardAmount);
        return;
    }
    PendingWheelPrize::Clear();
    // Nothing can be offered: the wheel closes rather than leave the board waiting on it.
    Log::Warn("fortune wheel prize cannot be offered; wheel closed");
    _isShownWheel = false;
}

bool UIController::IsPrizeOffered() const {
    // The new-skin offer has a panel of its own, so both have to be checked.
    return (_offer && _offer->IsShown()) || (_offerAnimatorNewSkin && _offerAnimatorNewSkin->activeSelf());
}

void UIController::HideOfferPanel() {
    if (_offer) _offer->Hide();
}

void UIController::HideOfferPanelNewSkin() { Show(_offerAnimatorNewSkin, false); }

bool UIController::ShowChestOffer(OfferType type, float rewardAmount) {
    // Separate from the wheel: neither the pending prize nor the offered type and amount change
    // here.
    return _chestOffer && _chestOffer->Show(type, rewardAmount);
}

void UIController::HideChestOfferPanel() {
    if (_chestOffer) _chestOffer->Hide();
}

void UIController::ShowOfflineMetaIncome(int moneyAmount, std::function<void()> call) {
    if (OfflineMetaIncomeText) OfflineMetaIncomeText->SetText(std::to_string(moneyAmount));
    if (Button* collect = OfflineMetaInvomeGetButton.get()) {
        // Drops the handler of an earlier call, so one click cannot collect two incomes.
        collect->onClick.Clear();
        collect->onClick.Add(this, "Collect", [call = std::move(call)](UIController& ui) {
            // The callback may be empty, in which case the button just closes the panel.
            if (call) call();
            ui.HideMetaIncomeUI();
        });
    }
    PopIn(OfflineMetaIncomeAnimator.get());
}

void UIController::HideMetaIncomeUI() { Show(OfflineMetaIncomeAnimator.get(), false); }

// The part is used directly as an index, so it must be a valid position in _tutorialHints.
void UIController::ShowHint(int part, bool shown) { Show(_tutorialHints[static_cast<std::size_t>(part)], shown); }

}  // namespace smile::ZindleMetaGame
