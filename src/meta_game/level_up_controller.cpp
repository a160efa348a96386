/*
 * Turns experience into a bar, level-ups and prizes. AddEXP raises the stored amount, Update lets
 * the shown amount run after it, and CheckLevels takes one level off a full bar, notes an owed
 * wheel and opens it after a delay. Chest prizes wait in a queue of their own and are offered one
 * at a time; wheel and chest prizes both end in AddUpgradeAmount. Activate comes first at an
 * opening, as it finds the spawner and the UI and reloads the stored experience.
 */
#include "meta_game/level_up_controller.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "game_flow/main_manager.h"
#include "game_flow/star_count.h"
#include "game_flow/status_old.h"
#include "meta_game/meta_game_manager.h"
#include "meta_game/pending_wheel_prize.h"
#include "meta_game/rewarded_request.h"
#include "meta_game/spawn_controller.h"
#include "meta_game/ui_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/join_text.h"
#include "platform/core/log.h"
#include "platform/store/player_prefs.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "shop/element.h"

namespace smile::ZindleMetaGame {

namespace {
// Share of the requirement paid by a merge, by how far below the best emoji it is.
constexpr std::array<float, 7> kShareByDistance{0.15f, 0.12f, 0.08f, 0.05f, 0.03f, 0.02f, 0.01f};
constexpr float kFarShare = 0.005f, kFirstShare = 0.35f;
constexpr float kMaxExp = 1e9f;
constexpr int kRewardedDoubleSpin = 11;
constexpr int kRewardedDoubleChest = 12;

// Gives the shortest text that reads back as the same float. The string is built up to the
// returned end, since to_chars writes no terminator.
std::string Shortest(float value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}
}  // namespace

float LevelUpController::SavedEXP() {
    return kExpAmount.Get();
}

// Past the end of the table the last entry is multiplied. With three entries ending in 500, three
// completed levels ask for 500, four for 1000 and five for 1500. An empty table asks for 100 each
// time.
float LevelUpController::Requirement(int completed) const {
    const int length = static_cast<int>(_levelUps.size());
    if (length == 0) return 100;
    if (completed < length) return _levelUps[static_cast<std::size_t>(completed)].RequiredEXP;
    return _levelUps.back().RequiredEXP * static_cast<float>(completed - length + 1);
}

void LevelUpController::Activate() {
    _spawnController = gameObject()->GetComponent<SpawnController>();
    _uiController = gameObject()->GetComponent<UIController>();
    _currentEXPAmount = SavedEXP();
    // The bar opens at the stored amount instead of running up to it from zero.
    _shownEXPAmount = _currentEXPAmount;
    CheckLevels();
    if (_uiController) _uiController->ReopenOwedWheel();
}

void LevelUpController::ShowBar() {
    // Half the requirement per second, so an empty bar fills in two seconds whatever the level.
    _sliderSpeed = _currentEXPRequirment * 0.5f;
    if (!_uiController) return;
    _uiController->SetLevelSliderAmount(_shownEXPAmount / _currentEXPRequirment);
    _uiController->SetLevelNumber(_currentLevel + 1);
}

void LevelUpController::CheckLevels() {
    isLevelUped = false;
    // A wheel still owed comes first: the next level waits for it, as the bar waits for a wheel up.
    const bool owed = PendingWheelPrize::Get() != PendingWheelPrize::Owed::Nothing;
    // Takes one level per call. A requirement of 0 means that none has been worked out yet, so no
    // level is taken on it.
    if (!owed && _currentEXPRequirment > 0 && _currentEXPAmount >= _currentEXPRequirment) {
        isLevelUped = true;
        PendingWheelPrize::OweSpin(true);
        // The surplus carries over: 130 experience against a requirement of 100 leaves 30 for the
        // next level.
        _currentEXPAmount -= _currentEXPRequirment;
        kExpAmount.Set(_currentEXPAmount);
        kLevel.Set(kLevel.Get() + 1);
        Log::Info(JoinText("meta level up to ", std::to_string(kLevel.Get() + 1), ", experience left ", Shortest(_currentEXPAmount)));
    }
    _currentLevel = kLevel.Get();
    // Read after the level was raised, so it belongs to the level now in progress. _currentLevel
    // counts completed levels, hence the + 1 wherever it is shown.
    _currentEXPRequirment = Requirement(_currentLevel);
    if (isLevelUped) {
        // The bar restarts empty and later runs up to the surplus. Until FinishLevelingUp,
        // isLevelUped holds Update back.
        _shownEXPAmount = 0;
        if (_uiController) _uiController->LevelUp(_currentLevel + 1);
        Invoke("FinishLevelingUp", _levelUpShowSeconds, [this] { FinishLevelingUp(); });
    } else {
        _shownEXPAmount = std::min(_shownEXPAmount, _currentEXPAmount);
        ShowBar();
    }
}

void LevelUpController::FinishLevelingUp() {
    // The wheel goes up before the flag is cleared, so Update passes from one reason to wait
    // straight to the other.
    if (_uiController) _uiController->ShowWheel();
    isLevelUped = false;
    ShowBar();
}

// The bar runs after the experience; passing its end is the level-up. It waits while a wheel
// is up, so a second level gained meanwhile gets a wheel of its own instead of resetting it.
void LevelUpController::Update() {
    if (isLevelUped || _currentEXPRequirment <= 0) return;
    if (_uiController && _uiController->IsShownWheel()) return;
    if (_shownEXPAmount != _currentEXPAmount) {
        // Capped at the real amount, so the two values become equal and the run ends.
        _shownEXPAmount = std::min(_shownEXPAmount + _sliderSpeed * Time::deltaTime(), _currentEXPAmount);
        if (_uiController) _uiController->SetLevelSliderAmount(_shownEXPAmount / _currentEXPRequirment);
    }
    // Also a full bar held back by a wheel owed at the opening.
    if (_shownEXPAmount >= _currentEXPRequirment) CheckLevels();
}

// With a requirement of 200, a first discovery adds 70, or 140 when the best emoji is number 2. A
// repeated merge of emoji 3 with best emoji 5 is two steps below and adds 0.08 * 200 = 16. Seven
// or more steps below, or above the best, it adds 1.
void LevelUpController::AddEXP(int eggNum, int bestEggNum, bool isFirstTime) {
    if (_currentEXPRequirment <= 0) _currentEXPRequirment = Requirement(kLevel.Get());
    const float r = _currentEXPRequirment;
    float add;
    if (isFirstTime) {
        add = kFirstShare * r + (bestEggNum == 2 ? kFirstShare * r : 0);
    } else {
        const int d = bestEggNum - eggNum;
        add = (d >= 0 && d < static_cast<int>(kShareByDistance.size()) ? kShareByDistance[d] : kFarShare) * r;
    }
    // Only the real amount grows here; Update moves the bar and makes any level-up.
    _currentEXPAmount = std::min(kMaxExp, SavedEXP() + add);
    kExpAmount.Set(_currentEXPAmount);
    Log::Info(JoinText("experience +", Shortest(add), " = ", Shortest(_currentEXPAmount)));
}

void LevelUpController::GetDoubleUpgradeAd() { RequestRewarded(kRewardedDoubleSpin); }

// Paid only while the prize is on offer: a late video reward, or a take pressed while the
// double's video plays, finds it gone and pays nothing more.
void LevelUpController::GetUpgradeByFortuneWheel(float multiplier) {
    if (!_uiController || !_uiController->IsPrizeOffered()) return;
    // Copied first, because the type still has to choose the panel to hide after the owed prize is
    // cleared.
    const OfferType type = _uiController->OfferedType();
    AddUpgradeAmount(type, _uiController->OfferedAmount() * multiplier);
    PendingWheelPrize::Clear();
    if (type == OfferType::Skin)
        _uiController->HideOfferPanelNewSkin();
    else
        _uiController->HideOfferPanel();
    _uiController->RequestRewardedSpin();
    kLevelUpPrize.Set(kLevelUpPrize.Get() + 1);
}

SingleChestReward LevelUpController::GetChestPrize() const {
    if (_chestRewards.empty()) return {};
    // The index stays inside the list because Range with integers leaves out its upper bound. An
    // empty list has already returned a default reward.
    return _chestRewards[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_chestRewards.size())))];
}

void LevelUpController::ShowChestReward() {
    _chestOffers.push_back(GetChestPrize());
    // Only a chest that finds the queue empty opens the panel; a later one waits behind the one on
    // offer.
    if (_chestOffers.size() == 1) OfferFirstChest();
}

void LevelUpController::OfferFirstChest() {
    const SingleChestReward& reward = _chestOffers.front();
    auto* ui = gameObject()->GetComponent<UIController>();
    if (!ui || ui->ShowChestOffer(reward.OnAchiveOfferType, reward.OfferAmount)) return;
    // A kind the panel cannot offer is let go, so the chests after it still come.
    Log::Warn(JoinText("chest reward ", OfferTypeName(reward.OnAchiveOfferType), " cannot be offered"));
    // A multiplier of 0 makes the amount 0, which pays nothing but still removes the entry and
    // moves the queue on.
    GetUpgradeByChest(0);
}

void LevelUpController::GetDoubleChestUpgradeAd() {
    if (!_chestOffers.empty()) RequestRewarded(kRewardedDoubleChest);
}

void LevelUpController::GetUpgradeByChest(float multiplier) {
    if (_chestOffers.empty()) return;
    // Taken as a copy, since pop_front destroys the entry and the reward is still needed below.
    const SingleChestReward reward = _chestOffers.front();
    _chestOffers.pop_front();
    Log::Info(JoinText("chest reward: ", OfferTypeName(reward.OnAchiveOfferType), " ",
                       std::to_string(static_cast<int>(reward.OfferAmount * multiplier))));
    // Chests offer no skins: the skin on the wheel's panel is not theirs to give.
    if (reward.OnAchiveOfferType != OfferType::Skin) AddUpgradeAmount(reward.OnAchiveOfferType, reward.OfferAmount * multiplier);
    auto* ui = gameObject()->GetComponent<UIController>();
    if (ui) ui->HideChestOfferPanel();
    // The next offer follows 0.4 s after this one is told to hide.
    if (!_chestOffers.empty()) Invoke("OfferFirstChest", 0.4f, [this] { OfferFirstChest(); });
}

void LevelUpController::AddUpgradeAmount(OfferType type, float offerAmount) {
    // Fractions are cut off: 25 * 1.5 = 37.5 pays 37, and an amount below 1 pays nothing.
    const int n = static_cast<int>(offerAmount);
    if (n <= 0) return;
    Log::Info(JoinText("prize paid ", OfferTypeName(type), " ", std::to_string(n)));
    switch (type) {
        case OfferType::IQ:
            if (MainManager* mm = MainManager::_instance.get(); mm && mm->status)
                if (auto* status = mm->status->GetComponent<StatusOld>()) status->AddStatus(n, true);
            break;
        case OfferType::Stars:
            if (StarCount* stars = StarCount::_instance()) stars->AddStars(n, false);
            break;
        case OfferType::Emoji:
            if (MetaGameManager* manager = MetaGameManager::Current()) manager->AddEmoji(n);
            break;
        case OfferType::Skin:
            // For a skin the amount only has to be at least 1. The shop element is marked as
            // bought and then reloaded, in that order, so that the load comes after the mark.
            if (Element* element = _uiController ? _uiController->ElementShop() : nullptr) {
                PlayerPrefs::SetInt(JoinText("SaveBuy", element->typeName(), std::to_string(element->Number())), 1);
                element->Load();
            }
            break;
    }
}

}  // namespace smile::ZindleMetaGame
