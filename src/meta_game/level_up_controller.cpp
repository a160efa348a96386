#include "meta_game/level_up_controller.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ads/video_script.h"
#include "game_flow/main_manager.h"
#include "game_flow/star_count.h"
#include "game_flow/status_old.h"
#include "meta_game/meta_game_manager.h"
#include "meta_game/ui_controller.h"
#include "platform/core/join_text.h"
#include "platform/core/log.h"
#include "platform/store/player_prefs.h"
#include "platform/time/random.h"

namespace smile::ZindleMetaGame {

namespace {
// Share of the requirement paid by a merge, by how far below the best emoji it is.
constexpr std::array<float, 7> kShareByDistance{0.15f, 0.12f, 0.08f, 0.05f, 0.03f, 0.02f, 0.01f};
constexpr float kFarShare = 0.005f, kFirstShare = 0.35f;
constexpr float kMaxExp = 1e9f;
constexpr int kRewardedDoubleChest = 12;
}  // namespace

float LevelUpController::SavedEXP() {
    const float exp = PlayerPrefs::GetFloat(kExpAmount, 0);
    if (std::isfinite(exp) && exp >= 0 && exp <= kMaxExp) return exp;
    Log::Warn("expAmount out of range, read as 0");
    return 0;
}

void LevelUpController::Activate() { _currentEXPAmount = SavedEXP(); }

void LevelUpController::AddEXP(int eggNum, int bestEggNum, bool isFirstTime) {
    const float r = _currentEXPRequirment;
    float add;
    if (isFirstTime) {
        add = kFirstShare * r + (bestEggNum == 2 ? kFirstShare * r : 0);
    } else {
        const int d = bestEggNum - eggNum;
        add = (d >= 0 && d < static_cast<int>(kShareByDistance.size()) ? kShareByDistance[d] : kFarShare) * r;
    }
    _currentEXPAmount = std::min(kMaxExp, SavedEXP() + add);
    PlayerPrefs::SetFloat(kExpAmount, _currentEXPAmount);
}

SingleChestReward LevelUpController::GetChestPrize() const {
    if (_chestRewards.empty()) return {};
    return _chestRewards[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_chestRewards.size())))];
}

void LevelUpController::ShowChestReward() {
    _chestOffers.push_back(GetChestPrize());
    if (_chestOffers.size() == 1) OfferFirstChest();
}

void LevelUpController::OfferFirstChest() {
    const SingleChestReward& reward = _chestOffers.front();
    if (auto* ui = gameObject()->GetComponent<UIController>()) ui->ShowChestOffer(reward.OnAchiveOfferType, reward.OfferAmount);
}

void LevelUpController::GetDoubleChestUpgradeAd() {
    VideoScript* ad = VideoScript::_instance.get();
    if (!ad || _chestOffers.empty()) return;
    ad->revardType = kRewardedDoubleChest;
    ad->ShowRewarded();
}

void LevelUpController::GetUpgradeByChest(float multiplier) {
    if (_chestOffers.empty()) return;
    const SingleChestReward reward = _chestOffers.front();
    _chestOffers.pop_front();
    Log::Info(JoinText("chest reward: ", OfferTypeName(reward.OnAchiveOfferType), " ",
                       std::to_string(static_cast<int>(reward.OfferAmount * multiplier))));
    AddUpgradeAmount(reward.OnAchiveOfferType, reward.OfferAmount * multiplier);
    auto* ui = gameObject()->GetComponent<UIController>();
    if (ui) ui->HideChestOfferPanel();
    if (!_chestOffers.empty()) Invoke("OfferFirstChest", 0.4f, [this] { OfferFirstChest(); });
}

void LevelUpController::AddUpgradeAmount(OfferType type, float offerAmount) {
    const int n = static_cast<int>(offerAmount);
    if (n <= 0) return;
    switch (type) {
        case OfferType::IQ:
            if (MainManager* mm = MainManager::_instance.get(); mm && mm->status)
                if (auto* status = mm->status->GetComponent<StatusOld>()) status->AddStatus(n, true);
            break;
        case OfferType::Stars:
            if (StarCount* wallet = StarCount::_instance()) wallet->AddStars(n, false);
            break;
        case OfferType::Emoji:
            if (MetaGameManager* manager = MetaGameManager::Current()) manager->AddEmoji(n);
            break;
        case OfferType::Skin: break;  // chests offer no skins
    }
}

}  // namespace smile::ZindleMetaGame
