/*
 * Runs a cup through charging and charged, with the saved start time as the source of truth. Start
 * restores the state, Update moves the timer and ends the charge, and a press on a charged cup
 * leads through UnchargeCup to a delayed release that sends chests and begins the next charge.
 * Progress is computed from the clock and not summed per frame, so a charge also advances while
 * the game is closed.
 */
#include "meta_game/single_cup.h"

#include <algorithm>
#include <cstdio>

#include "meta_game/meta_game_manager.h"
#include "meta_game/particles_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/join_text.h"
#include "platform/core/log.h"
#include "platform/tween/dotween.h"

namespace smile::ZindleMetaGame {

std::string SingleCup::FormatRemaining(float seconds) {
    // The fraction is cut, not rounded, and minutes are not wrapped into hours: 89.9 gives "01:29"
    // and 3700 gives "61:40".
    const int r = std::max(0, static_cast<int>(seconds));
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02d:%02d", r / 60, r % 60);
    return buf;
}

std::int64_t SingleCup::ReadStartChargeTime(bool& absent) const {
    const std::int64_t now = SavedLocalTime::Now();
    const SavedLocalTime::Reading saved = _startChargeTimeSave.Get();
    absent = saved.state == SavedLocalTime::State::Absent;
    // An absent key is left unwritten; Start takes it as a cup that is charged from the beginning.
    if (absent) return now;
    const char* problem = nullptr;
    if (saved.state == SavedLocalTime::State::Unreadable)
        problem = "cannot be read";
    else if (saved.utcMillis > now)
        problem = "lies ahead of the clock";
    if (!problem) return saved.utcMillis;
    Log::Warn(JoinText("saved ", kStartChargeTime, " \"", saved.text, "\" ", problem, "; the cup charges from now"));
    // The new start is saved at once, otherwise the next launch would meet the same bad value and
    // lose the progress made since.
    _startChargeTimeSave.Set(now);
    return now;
}

void SingleCup::Start() {
    SingleDragableObject::Start();
    bool absent = false;
    _startedChargeTime = ReadStartChargeTime(absent);
    // IsChargingComplete reads _startedChargeTime, so the saved start has to be loaded before this
    // test.
    if (absent || IsChargingComplete()) {
        _isCharged = true;
        StopCharging();
    } else {
        _isCharged = false;
        ShowLook(false);
        StartCharging();
    }
}

float SingleCup::ElapsedSeconds() const {
    const double s = static_cast<double>(SavedLocalTime::Now() - _startedChargeTime) / 1000.0;
    // The difference is taken in 64-bit integers and narrowed only after the clamp: a float cannot
    // hold present-day epoch milliseconds to the second. A start ahead of the clock counts as 0
    // elapsed.
    return static_cast<float>(std::clamp(s, 0.0, static_cast<double>(_chargeTime)));
}

std::string SingleCup::GetChargingTime() const { return FormatRemaining(_chargeTime - ElapsedSeconds()); }

void SingleCup::Update() {
    SingleDragableObject::Update();
    if (_isCharged) return;
    // The clock may have been turned back while the cup charged: count from now again.
    if (SavedLocalTime::Now() < _startedChargeTime) UpdateExitTime();
    const std::string text = GetChargingTime();
    if (_timerText && _timerText->text != text) _timerText->SetText(text);
    if (_timerSlider) _timerSlider->SetLocalScale({_chargeTime > 0 ? ElapsedSeconds() / _chargeTime : 1, 1, 1});
    if (IsChargingComplete()) {
        _isCharged = true;
        StopCharging();
    }
}

bool SingleCup::CanPickUp() {
    if (!_isCharged) return SingleDragableObject::CanPickUp();
    // The press is used up by the release, and returning false keeps the charged cup from being
    // dragged.
    UnchargeCup();
    return false;
}

// One release per charge: presses while it is under way change nothing.
void SingleCup::UnchargeCup() {
    if (IsInvoking("MakeUnCharagePopEffect")) return;
    if (_rigTransform) _rigTransform->DOPunchScale({0.25f, 0.25f, 0}, _chargeEffectDelay, 5);
    Invoke("MakeUnCharagePopEffect", _chargeEffectDelay, [this] { MakeUnCharagePopEffect(); });
}

void SingleCup::MakeUnCharagePopEffect() {
    ParticlesManager* particles = ParticlesManager::Current();
    const MetaGameManager* manager = MetaGameManager::Current();
    // A missing manager counts like a full board: nothing is sent and the charge stays.
    const int sent = particles && manager ? particles->StartChestParticle(*this, manager->_chestsPerCupAmount) : 0;
    if (sent == 0) {
        // A full board keeps the charge for later instead of throwing it away.
        Log::Info("cup: no free cell, the charge waits");
        if (_rigTransform) _rigTransform->DOPunchScale({0.12f, -0.12f, 0}, 0.4f, 8);
        return;
    }
    Log::Info(JoinText("cup released ", std::to_string(sent), " chests"));
    // Without a new start the next Update would find the old charge still complete and mark the
    // cup charged again.
    UpdateExitTime();
    _isCharged = false;
    if (_chargedPopParticle) _chargedPopParticle->Play();
    if (_chargedIdleParticle) _chargedIdleParticle->Stop();
    ShowLook(false);
    StartCharging();
}

void SingleCup::UpdateExitTime() {
    _startedChargeTime = SavedLocalTime::Now();
    _startChargeTimeSave.Set(_startedChargeTime);
    // The save holds whole seconds, so the running value is cut to match: 1700000012345 becomes
    // 1700000012000, and a restart resumes from the same start.
    _startedChargeTime -= _startedChargeTime % 1000;
}

void SingleCup::StartCharging() {
    if (_timer) {
        _timer->SetActive(true);
        _timer->transform()->SetLocalScale({0, 0, 1});
        _timer->transform()->DOScale(1, 0.25f).SetEase(Ease::OutBack);
    }
    if (_chargingParticle) _chargingParticle->Play();
}

void SingleCup::StopCharging() {
    if (_chargingParticle) _chargingParticle->Stop();
    if (_timer) _timer->SetActive(false);
    Invoke("MakeCharagePopEffect", _chargeEffectDelay, [this] { MakeCharagePopEffect(); });
}

void SingleCup::MakeCharagePopEffect() {
    // This runs _chargeEffectDelay after the charge ended; a cup released in between must keep its
    // uncharged look.
    if (!_isCharged) return;
    if (_chargedPopParticle) _chargedPopParticle->Play();
    if (_chargedIdleParticle) _chargedIdleParticle->Play();
    ShowLook(true);
    if (_rigTransform) _rigTransform->DOPunchScale({0.3f, 0.3f, 0}, 0.5f, 6);
}

void SingleCup::ShowLook(bool charged) {
    if (_unchargedModel) _unchargedModel->SetActive(!charged);
    if (_chargedModel) _chargedModel->SetActive(charged);
}

}  // namespace smile::ZindleMetaGame
