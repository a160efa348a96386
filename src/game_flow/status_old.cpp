/*
 * Raises the saved percentage and lets the bar drive the change of title. AddStatus shows the old
 * state, saves the new percentage at once and fills the bar over a second. Update reads the bar
 * each frame and calls NewStatus when it is full; newStatus lets that happen once per rise, until
 * AddStatus clears it.
 */
#include "game_flow/status_old.h"

#include "game_flow/main_manager.h"
#include "game_flow/status_titles.h"
#include "platform/core/statics.h"
#include "platform/core/transform.h"
#include "platform/store/player_prefs.h"
#include "platform/tween/shortcuts.h"

namespace smile {

bool StatusOld::morethan100 = false;

namespace {
[[maybe_unused]] const bool kResetOnLaunch = Statics::OnReset([] { StatusOld::morethan100 = false; });

int TitleRise(int title) {
    if (title <= 1) return 10;
    if (title <= 23) return 5;
    return 1;
}
}  // namespace

StatusOld::StatusOld() : _textStatus(StatusTitles(false)) {}

void StatusOld::ShowTitle(int title) {
    // A title beyond the last picture keeps the current picture and changes only the words.
    if (title < static_cast<int>(_emojiStatus.size())) _curImageStatus->sprite = _emojiStatus[title];
    _curTextStatus->SetText(_textStatus[title]);
}

void StatusOld::Show(int title, int percent) {
    ShowTitle(title);
    _curPerStatus->SetText(std::to_string(percent) + "%");
}

void StatusOld::AddStatus(int addProcents, bool revard) {
    newStatus = false;
    morethan100 = false;
    const int a = kNumStatus.Get();
    const int p = kPerCurStatus.Get();
    Show(a, p);
    _curFillInd->SetFillAmount(p / 100.f);
    // At title 5 and 97 % without a reward, the rise is 5: 102 is cut to 100 and morethan100 is
    // set.
    int q = p + (revard ? addProcents : TitleRise(a));
    if (q >= 100) {
        q = 100;  // what would go beyond is lost
        morethan100 = true;
    }
    DOFillAmount(*_curFillInd, q / 100.f, 1.f);
    PlayerPrefs::SetInt(kNumStatus, a);
    PlayerPrefs::SetInt(kPerCurStatus, q);
}

// The bar shows the stored percentage too: the text is read off the bar every frame.
void StatusOld::ShowStatus() {
    const int percent = kPerCurStatus.Get();
    Show(kNumStatus.Get(), percent);
    DOTween::Kill(*_curFillInd);
    _curFillInd->SetFillAmount(percent / 100.f);
}

void StatusOld::Update() {
    // Rounds to the nearest percent, so a fill of 0.996 already counts as 100, slightly before the
    // tween ends.
    const int n = static_cast<int>(_curFillInd->fillAmount() * 100 + 0.5f);
    _curPerStatus->SetText(std::to_string(n) + "%");
    if (n >= 100 && !newStatus) {
        newStatus = true;
        NewStatus();
    }
}

void StatusOld::NewStatus() {
    MainManager::_instance->PlayFierStatus();
    int m = kNumStatus.Get();
    // The limit is the number of pictures, not of titles.
    if (m + 1 < static_cast<int>(_emojiStatus.size())) ++m;  // the last title stays
    Transform* picture = _curImageStatus->transform();
    picture->DOScale(1.f, 0.4f).OnComplete(this, [this, m, picture] {
        ShowTitle(m);
        picture->DOScale(0.8f, 0.2f);
    });
    // The fill tween may still have a little to go; left alive, it would fill the emptied bar
    // again.
    DOTween::Kill(*_curFillInd);
    _curFillInd->SetFillAmount(0);
    PlayerPrefs::SetInt(kNumStatus, m);
    PlayerPrefs::SetInt(kPerCurStatus, 0);
}

}  // namespace smile
