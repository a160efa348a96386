/*
 * Shows a level's remaining time and fails the level when it runs out. The time is worked out
 * afresh from a start timestamp at each tick, so a late tick does not slow the clock. The open
 * meta board and a showing ad each hold it through a flag of their own: Hold saves the elapsed
 * time and stops the coroutine, Release shifts the start timestamp and runs it again. Holds count
 * only between StartTimer and the end of the countdown.
 */
#include "levels_other/sl_timer.h"

#include <cmath>
#include <cstdio>

#include "ads/video_script.h"
#include "game_flow/main_manager.h"
#include "platform/core/join_text.h"
#include "platform/core/log.h"

namespace smile {

std::string SLTimer::Format(std::int64_t millis) {
    // The components of the span, as a time span gives them: truncated, and signed.
    const std::int64_t totalSeconds = millis / 1000;
    // Hours are dropped: 125000 ms gives 02:05, and so does 3725000 ms, an hour more.
    const auto minutes = static_cast<int>((totalSeconds / 60) % 60), seconds = static_cast<int>(totalSeconds % 60);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, seconds);
    return buf;
}

std::int64_t SLTimer::CooldownMillis() const {
    // claimCooldown is in hours: 0.05 becomes 180000 ms, three minutes. Rounding removes the small
    // error of the float.
    return static_cast<std::int64_t>(std::llround(static_cast<double>(claimCooldown) * 3600.0 * 1000.0));
}

void SLTimer::StartTimer() {
    metaOpen_ = adShowing_ = false;
    _lastClaimTime = VideoScript::GetTimestamp();
    if (panel) panel->SetActive(true);
    if (text) text->SetText(Format(CooldownMillis()));
    IsTime = true;
    RunCountdown();
}

void SLTimer::StopTime() {
    if (panel) panel->SetActive(false);
    IsTime = false;
    metaOpen_ = adShowing_ = false;
    StopCountdown();
}

void SLTimer::ActivateMeta() { Hold(metaOpen_); }

void SLTimer::DeactivateMeta() { Release(metaOpen_); }

void SLTimer::AdOpened() { Hold(adShowing_); }

void SLTimer::AdClosed() { Release(adShowing_); }

// Reasons overlap (a video for a chest on the open board): the clock stops at the first and
// runs again after the last.
void SLTimer::Hold(bool& reason) {
    if (!IsTime || reason) return;
    // Read before the flag is set, since a second reason must not overwrite the _time saved by the
    // first.
    const bool running = !Paused();
    reason = true;
    if (!running) return;
    _time = VideoScript::GetTimestamp() - _lastClaimTime.value_or(VideoScript::GetTimestamp());
    Log::Info(JoinText("special level countdown paused at ", std::to_string(_time / 1000), " s"));
    StopCountdown();
}

void SLTimer::Release(bool& reason) {
    if (!reason) return;
    reason = false;
    if (!IsTime || Paused()) return;
    // Started at 10000 and held at 25000, _time is 15000; released at 60000, the start becomes
    // 45000, so 15000 ms have again elapsed.
    _lastClaimTime = VideoScript::GetTimestamp() - _time;
    RunCountdown();
}

void SLTimer::RunCountdown() {
    // Stopping the old coroutine first keeps two countdowns from running side by side.
    StopCountdown();
    routine_ = StartCoroutine(Countdown());
}

void SLTimer::StopCountdown() {
    if (routine_) StopCoroutine(routine_);
    routine_ = 0;
}

Coroutine SLTimer::Countdown() {
    while (IsTime) {
        const std::int64_t now = VideoScript::GetTimestamp();
        const std::int64_t elapsed = now - _lastClaimTime.value_or(now);
        // Strictly greater, so a tick exactly at the limit still shows 00:00 and a later one fails
        // the level.
        if (_lastClaimTime && elapsed > CooldownMillis()) {
            _lastClaimTime = now;
            if (panel) panel->SetActive(false);
            IsTime = false;
            // Cleared before FailEffect, so a StopTime reached from there would not try to stop
            // the coroutine it is running in.
            routine_ = 0;
            Log::Info("special level: the time is up");
            if (mainManager) mainManager->FailEffect();
            co_return;
        }
        if (text) text->SetText(Format(CooldownMillis() - elapsed));
        co_await WaitForSeconds(1);
    }
    routine_ = 0;
}

}  // namespace smile
