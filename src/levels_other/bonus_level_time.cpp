/*
 * Shows or hides the minigame button each frame, going by the mode, whether today's game has been
 * started and whether a rewarded video is ready. Update does nothing until StartGame has run with
 * a nonzero mode, which reads the saved day and sets init. GrubMiniGameActive swaps the level's
 * objects for the minigame and saves the date, which ReadToday compares with the clock to rebuild
 * cntToday.
 */
#include "levels_other/bonus_level_time.h"

#include <cstdio>

#include "ads/video_script.h"
#include "game_flow/main_manager.h"
#include "levels_other/sl_timer.h"
#include "meta_game/has_meta.h"
#include "platform/core/log.h"
#include "platform/store/player_prefs.h"
#include "platform/time/wall_clock.h"

namespace smile {

void BonusLevelTime::Awake() {
    if (!_instance) _instance = this;
    init = false;
}

int BonusLevelTime::Mode() { return VideoScript::_instance ? VideoScript::_instance->grabTest : 0; }

std::string BonusLevelTime::TodayText() { return WallClock::Get().LocalNow().DateString(); }

std::string BonusLevelTime::TimeToMidnight(int hour, int minute, int second) {
    // 23:59:30 leaves 30 seconds and prints "00:00:30"; midnight itself prints "24:00:00", not
    // zero.
    const int left = 24 * 3600 - (hour * 3600 + minute * 60 + second);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", left / 3600, left / 60 % 60, left % 60);
    return buf;
}

void BonusLevelTime::StartGame() {
    if (Mode() == 0) {
        if (button) button->SetActive(false);
        return;
    }
    if (button) button->SetActive(true);
    ReadToday();
    init = true;
}

// A saved day that is not a date (a damaged or hand-edited save) is simply not today.
void BonusLevelTime::ReadToday() {
    const std::string saved = PlayerPrefs::GetString(kSavedDay, "");
    countedDay_ = TodayText();
    Log::Info("BONUSTIME_TODAY-------");
    Log::Info(saved);
    Log::Info(countedDay_);
    LocalDateTime parsed;
    if (!saved.empty() && !LocalDateTime::ParseDateTime(saved, parsed))
        Log::Warn(std::string(kSavedDay) + ": \"" + saved + "\" is not a date; today's game counts as not played");
    // Only an exact text match counts as played; the parse above just decides whether to warn.
    wasToday = saved == countedDay_;
    cntToday = wasToday ? 1 : 0;
}

bool BonusLevelTime::ButtonPasses() const {
    const int mode = Mode();
    if (mode == 1 && cntToday <= 0) return true;
    // Mode 1 gets here only after today's free game is used, so from then on it needs a ready
    // video, as mode 2 does.
    if (mode == 1 || mode == 2) return VideoScript::_instance && VideoScript::_instance->isRevardedAvailable;
    return true;
}

void BonusLevelTime::Update() {
    if (!init || !button) return;
    // A game left running over midnight gets the new day's free game too.
    if (TodayText() != countedDay_) ReadToday();
    if (bonuslLevel && bonuslLevel->activeSelf()) {
        button->SetActive(false);
        return;
    }
    // ButtonPasses ignores the daily limit of mode 2, so it is tested here: with cntToday at 1 the
    // button hides even if a video is ready.
    if (!ButtonPasses() || (Mode() == 2 && cntToday >= 1)) {
        button->SetActive(false);
        return;
    }
    button->SetActive(true);
    if (textTime) {
        const LocalDateTime now = WallClock::Get().LocalNow();
        const std::string left = TimeToMidnight(now.hour, now.minute, now.second);
        // The text changes once a second, so the other frames skip SetText.
        if (textTime->text != left) textTime->SetText(left);
    }
}

void BonusLevelTime::GrubMiniGameActive() {
    collectedCount = 0;
    SetDisactiveObjs();
    if (bonuslLevel) bonuslLevel->SetActive(true);
    if (button) button->SetActive(false);
    countedDay_ = TodayText();
    // Saved at the start, so a minigame left midway still uses up the day.
    PlayerPrefs::SetString(kSavedDay, countedDay_);
    cntToday = 1;
}

void BonusLevelTime::SetDisactiveObjs() {
    MainManager* mm = MainManager::_instance;
    if (!mm) return;
    // The minigame deals the level again afterwards: a hard one's countdown ends here.
    if (mm->SlTimer) mm->SlTimer->StopTime();
    for (GameObject* g : {mm->curLevelObj.get(), mm->levelLabel.get(), mm->progressBar.get()})
        if (g) g->SetActive(false);
}

void BonusLevelTime::SetActiveObjs() {
    if (MainManager* mm = MainManager::_instance) {
        if (mm->curLevelObj) mm->curLevelObj->SetActive(true);
        if (mm->levelLabel) mm->levelLabel->SetActive(true);
        // A nonzero SetMeta keeps the progress bar hidden on the way back.
        const bool meta = mm->hasMeta && mm->hasMeta->SetMeta() != 0;
        if (mm->progressBar && !meta) mm->progressBar->SetActive(true);
    }
    if (button && !(Mode() == 2 && cntToday > 0)) button->SetActive(true);
}

}  // namespace smile
