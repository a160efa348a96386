/*
 * Animates a choice of two buttons open and shut and passes the pick to the main manager. Show
 * runs on each enable and clears _chosen; Choose sets it and calls Hide, so one click gets through
 * per opening. Show and Hide both kill running tweens first, so that reopening halfway through
 * closing leaves no two animations on one object.
 */
#include "levels_other/sl_difficulty_selection.h"

#include "game_flow/main_manager.h"
#include "levels_other/sl_timer.h"
#include "platform/tween/shortcuts.h"

namespace smile {

void SLDifficultySelection::OnEnable() { Show(); }

void SLDifficultySelection::PopIn(GameObject* choice) {
    if (!choice) return;
    Transform* t = choice->transform();
    t->DOKill();
    t->SetLocalScale({0, 0, 1});
    // Overshoots to 1.1 in 0.3 s, then settles at 1 in 0.2 s.
    t->DOScale(1.1f, 0.3f).OnComplete(choice, [t] { t->DOScale(1.f, 0.2f); });
}

void SLDifficultySelection::Show() {
    // A switch-off still pending from Hide would close the panel just reopened.
    CancelInvoke("SwitchOff");
    _chosen = false;
    if (background) {
        DOTween::Kill(*background);
        background->gameObject()->SetActive(true);
        background->color = Color(0, 0, 0, 0);
        DOColor(*background, kDimmed, 0.5f);
    }
    PopIn(panelEasy);
    PopIn(panelHard);
}

void SLDifficultySelection::Hide() {
    if (background) {
        DOTween::Kill(*background);
        DOColor(*background, Color(0.25f, 0.24f, 0.24f, 0), 0.5f).OnComplete(this, [this] {
            if (background) background->gameObject()->SetActive(false);
        });
    }
    for (GameObject* choice : {panelEasy.get(), panelHard.get()}) {
        if (!choice) continue;
        choice->transform()->DOKill();
        choice->transform()->DOScale(0.f, 0.3f);
    }
    // Off once closed, so the next opening runs its animation afresh.
    Invoke("SwitchOff", 0.5f, [this] { gameObject()->SetActive(false); });
}

// True also guarantees a main manager, which both click handlers then use unchecked. Without one
// the panel stays open and nothing is marked as chosen.
bool SLDifficultySelection::Choose() {
    if (_chosen || !mainManager) return false;
    _chosen = true;
    Hide();
    return true;
}

void SLDifficultySelection::ClickEasy() {
    if (!Choose()) return;
    mainManager->GetBonusLevel(true, false);
}

void SLDifficultySelection::ClickHard() {
    if (!Choose()) return;
    mainManager->GetBonusLevel(true, true);
    if (slTimer) slTimer->StartTimer();
}

}  // namespace smile
