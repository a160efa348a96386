/*
 * Keeps a title index and a percentage in two saved ints and draws them on the win and fail
 * widgets alike. AddStatus works out the new pair, shows it, animates both bars and saves it;
 * ShowStatus draws the saved pair at once.
 */
#include "game_flow/status.h"

#include <algorithm>

#include "game_flow/status_titles.h"
#include "platform/core/game_object.h"
#include "platform/store/player_prefs.h"
#include "platform/tween/shortcuts.h"

namespace smile {

Status::Status() : _textStatus(StatusTitles(true)), _numStatus(kNumStatus), _perCurStatus(kPerCurStatus) {}

// `title` must be a valid index into _textStatus. A title without an emoji leaves the picture as
// it was.
void Status::Show(int title, int percent) {
    for (Image* image : {_curImageStatus.get(), _curImageStatusFail.get()})
        if (title < static_cast<int>(_emojiStatus.size())) image->sprite = _emojiStatus[title];
    for (Text* text : {_curPerStatus.get(), _curPerStatusFail.get()}) text->SetText(std::to_string(percent) + "%");
    for (Text* text : {_curTextStatus.get(), _curTextStatusFail.get()}) text->SetText(_textStatus[title]);
}

void Status::AddStatus(int addProcents) {
    int a = _numStatus.Get();
    // With a limit of 100, 80 saved and 30 added give 110: the title goes up by one and 10 is left
    // over. One call raises the title once at most.
    int p = addProcents + _perCurStatus.Get();
    if (p >= maxExperiens) {
        // Emptied first, so the tween below rises from 0 instead of running back from the old
        // fill.
        _curFillInd->SetFillAmount(0);
        _curFillIndFail->SetFillAmount(0);
        p -= maxExperiens;
        // Past the last title the bar keeps filling under it: there is no title beyond.
        a = std::min(a + 1, static_cast<int>(_textStatus.size()) - 1);
    }
    Show(a, p);
    DOFillAmount(*_curFillInd, p / 100.f, 1.f);
    DOFillAmount(*_curFillIndFail, p / 100.f, 1.f);
    PlayerPrefs::SetInt(_numStatus, a);
    PlayerPrefs::SetInt(_perCurStatus, p);
}

void Status::ShowStatus() {
    const int a = _numStatus.Get();
    const int p = _perCurStatus.Get();
    Show(a, p);
    _curFillInd->SetFillAmount(p / 100.f);
    _curFillIndFail->SetFillAmount(p / 100.f);
}

}  // namespace smile
