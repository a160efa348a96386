#include "meta_game/ui_controller.h"

#include <algorithm>
#include <string>

#include "ads/video_script.h"
#include "meta_game/meta_game_manager.h"
#include "meta_game/spawn_controller.h"
#include "platform/core/join_text.h"
#include "platform/core/transform.h"
#include "platform/store/player_prefs.h"
#include "platform/tween/dotween.h"

namespace smile::ZindleMetaGame {

namespace {
void ShowPanel(GameObject* panel) {
    if (!panel) return;
    panel->SetActive(true);
    panel->transform()->SetLocalScale({0.6f, 0.6f, 1});
    panel->transform()->DOScale(1, 0.3f).SetEase(Ease::OutBack);
}

void HidePanel(GameObject* panel) {
    if (panel) panel->SetActive(false);
}

// Amounts read as whole numbers where they are, "2.5" where they are not.
std::string Amount(float amount) {
    const int whole = static_cast<int>(amount);
    if (static_cast<float>(whole) == amount) return std::to_string(whole);
    std::string text = std::to_string(amount);
    while (!text.empty() && text.back() == '0') text.pop_back();
    return text;
}
}  // namespace

void UIController::ActivateUI() {
    UpdateEmojiAmount(std::max(0, PlayerPrefs::GetInt(kEmojiInventory, 0)));
    // Meta levels completed; the one shown is the next.
    ShowLevel(std::clamp(PlayerPrefs::GetInt("level", 0), 0, 9998) + 1);
}

void UIController::UpdateEmojiAmount(int num) {
    const bool spawn = num > 0;
    if (RewardedMoreBallsButton) RewardedMoreBallsButton->SetActive(!spawn);
    if (countBadge) countBadge->SetActive(spawn);
    if (emojiAmountText && spawn) emojiAmountText->SetText(std::to_string(num));
    Bind(spawn);
}

void UIController::Bind(bool spawn) {
    if (!spawnButton) return;
    spawnButton->onClick.Clear();
    spawnButton->onClick.Add({this, "SpawnButton"}, [spawn] {
        MetaGameManager* manager = MetaGameManager::Current();
        if (!manager) return;
        if (spawn)
            manager->SpawnEmoji();
        else
            manager->AddExtraEmojiForRewarded();
    });
}

void UIController::ShowLevel(int level) {
    if (levelText) levelText->SetText(std::to_string(level));
}

void UIController::ShowOfflineMetaIncome(int moneyAmount, std::function<void()> call) {
    if (OfflineMetaIncomeText) OfflineMetaIncomeText->SetText(std::to_string(moneyAmount));
    if (Button* collect = OfflineMetaInvomeGetButton.get()) {
        collect->onClick.Clear();
        collect->onClick.Add(this, "Collect", [call = std::move(call)](UIController& ui) {
            if (call) call();
            ui.HideMetaIncomeUI();
        });
    }
    ShowPanel(OfflineMetaIncomeAnimator.get());
}

void UIController::HideMetaIncomeUI() { HidePanel(OfflineMetaIncomeAnimator.get()); }

std::string UIController::ChestOfferText(OfferType type, float rewardAmount) {
    switch (type) {
        case OfferType::Emoji: return JoinText(std::to_string(static_cast<int>(rewardAmount)), " Emoji");
        case OfferType::Stars: return JoinText("Add ", Amount(rewardAmount), " stars");
        case OfferType::IQ: return JoinText("Add ", Amount(rewardAmount), " IQ");
        case OfferType::Skin: break;
    }
    return "";
}

void UIController::ShowChestOffer(OfferType type, float rewardAmount) {
    if (_chestOfferText) _chestOfferText->SetText(ChestOfferText(type, rewardAmount));
    if (_chestOfferImage) {
        switch (type) {
            case OfferType::Emoji: _chestOfferImage->sprite = _ballsOfferSprite; break;
            case OfferType::Stars: _chestOfferImage->sprite = _accuaracyOfferSprite; break;
            case OfferType::IQ: _chestOfferImage->sprite = _slowMoOfferSprite; break;
            case OfferType::Skin: break;
        }
    }
    const VideoScript* ad = VideoScript::_instance.get();
    const bool video = ad && ad->isRevardedAvailable;
    if (ChestPrizeNoRewarded) ChestPrizeNoRewarded->SetActive(!video);
    if (_chestDoubleOfferAcceptButton) _chestDoubleOfferAcceptButton->interactable = video;
    ShowPanel(ChestPrizeAnimator.get());
}

void UIController::HideChestOfferPanel() { HidePanel(ChestPrizeAnimator.get()); }

}  // namespace smile::ZindleMetaGame
