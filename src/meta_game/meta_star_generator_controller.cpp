/*
 * Lets the pieces on the board earn stars, both while it is open and for the time it was closed.
 * Board events rebuild _ballsList, and Update pays from that list at a fixed interval. On opening,
 * the time since the saved exit is turned into an amount, which is paid at once after a short
 * absence or offered on a panel after a longer one. The exit time is saved again after a payment
 * and on closing, so the same absence is not paid twice.
 */
#include "meta_game/meta_star_generator_controller.h"

#include <algorithm>
#include <climits>

#include "game_flow/star_count.h"
#include "meta_game/merge_controller.h"
#include "meta_game/meta_game_manager.h"
#include "meta_game/single_dragable_object.h"
#include "meta_game/spawn_controller.h"
#include "meta_game/ui_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/join_text.h"
#include "platform/core/log.h"
#include "platform/time/time.h"

namespace smile::ZindleMetaGame {

void MetaStarGeneratorController::Awake() {
    _spawnController = gameObject()->GetComponent<SpawnController>();
    _mergeController = gameObject()->GetComponent<MergeController>();
    _uiController = gameObject()->GetComponent<UIController>();
    // Starts full, so the first payout comes one whole interval into open play rather than on the
    // first frame.
    _timer = _timeBetweenStarGeneration;
}

// Spawns and finished emoji merges rebuild the list, the start of a merge suspends it, and opening
// and closing switch the payouts on and off.
void MetaStarGeneratorController::Start() {
    if (SpawnController* spawn = _spawnController.get())
        spawn->onStartEggsSpawn.Add(this, "UpdateEggsList", [](MetaStarGeneratorController& g) { g.UpdateEggsList(); });
    if (MergeController* merge = _mergeController.get()) {
        merge->onBallsMerge.Add(this, "UpdateEggsList", [](MetaStarGeneratorController& g) { g.UpdateEggsList(); });
        merge->onBallsMergeStart.Add(this, "WaitTillUpdate", [](MetaStarGeneratorController& g) { g.WaitTillUpdate(); });
    }
    if (MetaGameManager* manager = gameObject()->GetComponent<MetaGameManager>()) {
        manager->onBallSpawn.Add(this, "UpdateEggsList", [](MetaStarGeneratorController& g) { g.UpdateEggsList(); });
        manager->onMetaGameOpen.Add(this, "MetaOpened", [](MetaStarGeneratorController& g) { g.MetaOpened(); });
        manager->onMetaGameClose.Add(this, "MetaClosed", [](MetaStarGeneratorController& g) { g.MetaClosed(); });
    }
}

void MetaStarGeneratorController::UpdateEggsList() {
    _isUpdating = true;
    _ballsList.clear();
    if (const SpawnController* spawn = _spawnController.get(); spawn && spawn->ParentTransform)
        for (SingleDragableObject* piece : spawn->ParentTransform->GetComponentsInChildren<SingleDragableObject>())
            if (!piece->gameObject()->isDestroying()) _ballsList.emplace_back(piece);
    _isUpdating = false;
}

void MetaStarGeneratorController::Update() {
    if (!_isMetaOpened) return;
    // A chest merge settles without the merge event: the list is refreshed once none is left.
    if (_isUpdating && _mergeController && !_mergeController->IsMerging()) UpdateEggsList();
    // Keeps running while the list is being updated, so a payout that falls due during a merge is
    // postponed, not lost. The reset goes back to the full interval and does not carry over any
    // overshoot.
    _timer -= Time::deltaTime();
    if (_timer > 0 || _isUpdating) return;
    _timer = _timeBetweenStarGeneration;
    for (const auto& piece : _ballsList)
        if (piece) piece->GenerateMoney();
}

// Whole seconds since the saved exit. Zero covers a first opening, an unreadable value, which is
// replaced by the present time, and a saved time ahead of the clock, which is left as it is. Very
// long spans are capped at INT_MAX.
int MetaStarGeneratorController::GetExitTimeSpan() {
    const SavedLocalTime::Reading saved = _exitTime.Get();
    if (saved.state == SavedLocalTime::State::Absent) return 0;
    const std::int64_t now = SavedLocalTime::Now();
    if (saved.state == SavedLocalTime::State::Unreadable) {
        Log::Warn(JoinText("saved ", kExitTime, " \"", saved.text, "\" cannot be read; nothing is paid for the absence, counted from now"));
        _exitTime.Set(now);
        return 0;
    }
    if (now < saved.utcMillis) {
        Log::Warn(JoinText("saved ", kExitTime, " \"", saved.text,
                           "\" lies ahead of the clock (set back?); nothing is paid until the clock passes it"));
        return 0;
    }
    return static_cast<int>(std::min<std::int64_t>((now - saved.utcMillis) / 1000, INT_MAX));
}

int MetaStarGeneratorController::GetOfflineGeneratedStarAmount(int time) {
    // Comes before the early return on purpose of order: even an opening with no absence to pay
    // needs a fresh list for Update.
    UpdateEggsList();
    const auto period = static_cast<std::int64_t>(_timeBetweenStarGeneration);
    if (period <= 0 || time <= 0) return 0;
    std::int64_t yield = 0;
    for (const auto& piece : _ballsList)
        if (piece) yield += std::max(0, piece->GetStarPerTime());
    // Only whole periods count, because the division comes first: 125 s at a period of 10 s and a
    // joint yield of 3 give 12 * 3 = 36. The 64-bit product is capped before it is narrowed to
    // int.
    return static_cast<int>(std::min<std::int64_t>(time / period * yield, INT_MAX));
}

// Absence beyond _maxTimeForGenerateStarOffline earns nothing more.
int MetaStarGeneratorController::AmountFor(int seconds) {
    return GetOfflineGeneratedStarAmount(std::min(seconds, _maxTimeForGenerateStarOffline));
}

void MetaStarGeneratorController::MetaOpened() {
    _isMetaOpened = true;
    const int s = GetExitTimeSpan();
    // Worked out before the branch, so both the silent payment and the panel use the amount capped
    // by maxStar, and the list is refreshed either way.
    const int amount = std::min(maxStar, AmountFor(s));
    if (s <= _minTimeForUI) {
        AcquireOfflineStar(amount);
        return;
    }
    if (amount == 0) return;
    Log::Info(JoinText("offline income: ", std::to_string(amount), " stars for ", std::to_string(s), " s"));
    // The panel pays what it shows: time passing or pieces merged while it is up change nothing.
    if (_uiController)
        _uiController->ShowOfflineMetaIncome(amount, [self = ObjectRef<MetaStarGeneratorController>(this), amount] {
            if (self) self->AcquireOfflineStar(amount);
        });
}

void MetaStarGeneratorController::AcquireOfflineStar(int amount) {
    if (amount > 0)
        if (StarCount* wallet = StarCount::_instance()) {
            wallet->AddStars(amount, false);
            Log::Info(JoinText("offline income paid ", std::to_string(amount), " stars"));
        }
    // Runs even when nothing was paid, so the absence just settled is closed and the next one is
    // counted from now.
    UpdateExitTime();
}

// An income left uncollected is gone with the board: the next opening counts afresh.
void MetaStarGeneratorController::MetaClosed() {
    _isMetaOpened = false;
    if (_uiController) _uiController->HideMetaIncomeUI();
    UpdateExitTime();
}

void MetaStarGeneratorController::UpdateExitTime() {
    const std::int64_t now = SavedLocalTime::Now();
    const SavedLocalTime::Reading saved = _exitTime.Get();
    // A saved time ahead of the clock stays. Replacing it with the earlier present would let a
    // span that was already settled be counted again once the clock moves forward.
    if (saved.state == SavedLocalTime::State::Read && saved.utcMillis > now) return;
    _exitTime.Set(now);
}

}  // namespace smile::ZindleMetaGame
