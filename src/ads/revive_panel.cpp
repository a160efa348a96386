/*
 * Runs the lives game: a failed level costs a heart, a video or stars, and the hearts panel
 * refills them for stars or a video. The count and the next heart's time live in ReviveController,
 * and the methods here change them and then redraw. A branch change goes through UpdateBranch and
 * takes effect in Update a little later. Panels close with a delay through Invoke, keyed by the
 * panel's name, so code that opens or closes one must first deal with a pending close.
 */
#include "ads/revive_panel.h"

#include "ads/ad_controller.h"
#include "ads/hearts_timer.h"
#include "ads/revive_controller.h"
#include "ads/video_script.h"
#include "game_flow/main_manager.h"
#include "game_flow/star_count.h"
#include "platform/core/log.h"
#include "platform/render/ui/button.h"
#include "platform/core/statics.h"
#include "platform/store/player_prefs.h"
#include "platform/time/wall_clock.h"
#include "platform/core/join_text.h"

namespace smile {

ObjectRef<RevivePanel> RevivePanel::instance;
ABReviveTest RevivePanel::branch = ABReviveTest::Control;

namespace {

// The branch is static, so a relaunch inside the same process would otherwise start with the last
// run's value.
[[maybe_unused]] const bool kResetOnLaunch = Statics::OnReset([] { RevivePanel::branch = ABReviveTest::Control; });

// A closing panel plays out before it goes.
constexpr float kCloseSeconds = 0.16666667f;

// A null object is skipped, so a panel can do without some of its pieces.
void SetActive(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

void SetText(Text* t, const std::string& s) {
    if (t) t->text = s;
}

}  // namespace

const char* RevivePanel::BranchName(ABReviveTest b) {
    switch (b) {
        case ABReviveTest::Control: return "Control";
        case ABReviveTest::Revive3Min: return "Revive3Min";
        case ABReviveTest::Revive5Min: return "Revive5Min";
        case ABReviveTest::Revive15Min: return "Revive15Min";
    }
    return "Revive3Min";  // any other value counts as on, three minutes a heart
}

// Works with no panel in the scene: the branch is static and saved either way, and the panel is
// told if there is one.
void RevivePanel::SetBranch(ABReviveTest newValue) {
    Log::Info(BranchName(newValue));
    branch = newValue;
    if (instance) instance->UpdateBranch();
    PlayerPrefs::SetInt(kABRevive, static_cast<int>(newValue));
}

// ApplyBranch switches the whole object off under Control, so a branch with lives has to switch it
// on again before Update can count down to the change.
void RevivePanel::SetTestBranch(int branchNumber) {
    PlayerPrefs::SetInt(kABRevive, branchNumber);
    branch = static_cast<ABReviveTest>(branchNumber);
    if (branchNumber != 0) gameObject()->SetActive(true);
    UpdateBranch();
}

void RevivePanel::Awake() {
    if (!instance) instance = this;
}

void RevivePanel::UpdateBranch() {
    const bool on = branch != ABReviveTest::Control;
    SetText(reviveDebug, BranchName(branch));
    SetActive(smallPanel, on);
    // The first Update takes this to 1 and the second to 0, which applies the branch. Another
    // change before then starts the count again, so of two changes in one frame just the last is
    // applied.
    branchFrames_ = 2;
}

void RevivePanel::ApplyBranch() {
    if (branch == ABReviveTest::Control) {
        gameObject()->SetActive(false);
        return;
    }
    HeartsTimer::TimerLeft();  // the hearts that came back while the game was closed
    // Checked after the due hearts are added, so a player who regained one while away is not met
    // by the hearts panel.
    if (ReviveController::HeartsCount() == 0) OpenHeartsPanel();
    UpdateSmallPanel();
}

void RevivePanel::Update() {
    // The test for more than zero comes first, so the counter rests at 0 and the branch is applied
    // once per change.
    if (branchFrames_ > 0 && --branchFrames_ == 0) return ApplyBranch();
    // The video's try-again greys while no video is ready: a tap would do nothing.
    if (auto* rv = rvRestartButton ? rvRestartButton->GetComponent<engine::Button>() : nullptr) {
        const VideoScript* ad = VideoScript::_instance.get();
        rv->interactable = ad && ad->RewardedAvailable();
    }
    // With lives off or all hearts held there is no countdown to follow. The button above is
    // refreshed even so.
    if (branch == ABReviveTest::Control || ReviveController::HeartsCount() >= kMaxHearts) return;
    if (WallClock::Get().UtcMillis() >= ReviveController::NextHeartTime()) {
        HeartsTimer::TimerLeft();
        UpdateSmallPanel();
    }
}

// Without a star counter the answer is 0, so a positive price cannot be met and the paying methods
// return before they use the counter.
int RevivePanel::Stars() {
    StarCount* stars = StarCount::_instance();
    return stars ? stars->stars() : 0;
}

// ---------------------------------------------------------------- the revive panel

void RevivePanel::OpenFailPanel() {
    MainManager* mm = MainManager::_instance;
    // With no heart left there is nothing to lose or offer for this fail: the level restarts
    // underneath and the hearts panel takes the place of the fail panel.
    if (ReviveController::HeartsCount() == 0) {
        if (mm) mm->Restart();
        OpenHeartsPanel();
        return;
    }
    // A close still pending from the last fail would hide the panel just opened.
    if (failPanel) CancelInvoke(failPanel->name);
    SetActive(failPanel, true);
    SetText(levelText, "LEVEL " + std::to_string(mm ? mm->GetFullNumer() : 0) + " FAILED");
    SetActive(backGround, true);
    // One restart button shows at a time: stars if the player can pay, otherwise the video.
    const bool canPay = Stars() >= costForOneHeart;
    SetActive(rvRestartButton, !canPay);
    SetActive(freeRestartButton, canPay);
    SetText(restartCostText, std::to_string(costForOneHeart));
}

// ClosePanel's pending Invoke doubles as the closing flag, so no separate state can get out of
// step. The fail and hearts panels need different names for this to hold.
bool RevivePanel::FailPanelClosing() const { return failPanel && IsInvoking(failPanel->name); }

// A second tap while the panel plays out its close must not cost a second heart.
void RevivePanel::CloseFailPanel() {
    if (FailPanelClosing()) return;
    // The heart goes before the countdown is asked for. Falling from 5 to 4 starts a fresh one,
    // while falling from 4 to 3 leaves the running one alone.
    ReviveController::SetHeartsCount(ReviveController::HeartsCount() - 1);
    ReviveController::TryToAddMinutes();
    UpdateSmallPanel();
    ClosePanel(failPanel);
    if (MainManager::_instance) MainManager::_instance->Restart();
    // The hearts panel is up before the delayed close ends, so that close finds it active and
    // leaves the dark background on.
    if (ReviveController::HeartsCount() == 0) OpenHeartsPanel();
}

void RevivePanel::TryAgainButton() {
    // The reward can arrive long after the tap, so the action holds an ObjectRef and does nothing
    // if the panel has gone by then.
    ObjectRef<RevivePanel> self(this);
    ADController::Instance().ShowRewardAD("TryAgainForRV", [self] {
        if (self) self->RestartLevelForRV();
    });
}

void RevivePanel::RestartLevelForRV() {
    // A reward that arrives while the panel is already closing does not restart the level a second
    // time. No heart is taken on this way out.
    if (FailPanelClosing()) return;
    if (MainManager::_instance) MainManager::_instance->Restart();
    ClosePanel(failPanel);
}

void RevivePanel::RestartLevelForStars() {
    if (FailPanelClosing() || Stars() < costForOneHeart) return;  // the button showed a price the player had then
    StarCount::_instance()->DelStars(costForOneHeart);
    if (MainManager::_instance) MainManager::_instance->Restart();
    ClosePanel(failPanel);
}

// Hides the panel after kCloseSeconds instead of at once. The lambda finds the other of the two
// panels by comparing with failPanel, so it serves just these two.
void RevivePanel::ClosePanel(GameObject* panel) {
    if (!panel) return;
    ObjectRef<GameObject> closing(panel);
    CancelInvoke(panel->name);  // a panel opened and closed again closes once
    Invoke(panel->name, kCloseSeconds, [this, closing] {
        SetActive(closing, false);
        // The dark background stays while the other panel is up.
        const GameObject* other = closing.get() == failPanel.get() ? heartsPanel.get() : failPanel.get();
        if (!other || !other->activeSelf()) SetActive(backGround, false);
    });
}

// ---------------------------------------------------------------- the hearts panel

void RevivePanel::OpenHeartsPanel() {
    if (heartsPanel) CancelInvoke(heartsPanel->name);  // opened again while closing
    SetActive(heartsPanel, true);
    SetActive(backGround, true);
    ShowHeartsPanelElements(ReviveController::HeartsCount() == kMaxHearts);
}

void RevivePanel::CloseHeartPanel() {
    if (ReviveController::HeartsCount() == 0) return;  // out of lives: nothing to play with
    ClosePanel(heartsPanel);
}

// The caller passes full, which must agree with the stored count. The cross is hidden at 0 hearts,
// matching CloseHeartPanel, which refuses to close then.
void RevivePanel::ShowHeartsPanelElements(bool full) {
    const int hearts = ReviveController::HeartsCount();
    SetActive(exitCross, hearts > 0);
    SetActive(fullHeartsObject, full);
    SetActive(notFullHeartsObject, !full);
    SetText(headerText, hearts > 0 ? "Refill Lives" : "Out Of Lives");
    if (!full) {
        // With 2 hearts and a price of 30 this is 30 * 3 = 90. A player with 90 stars sees the
        // price and "+3", a poorer one sees the video offer and "+1". BuyHearts charges this
        // stored figure.
        cost = costForOneHeart * (kMaxHearts - hearts);
        SetText(costForAllHearts, std::to_string(cost));
        const bool canPay = Stars() >= cost;
        SetActive(costText, canPay);
        SetActive(adText, !canPay);
        SetText(plusHeartsCount, canPay ? JoinText("+", std::to_string(kMaxHearts - hearts)) : "+1");
    }
    UpdateHearts();
}

void RevivePanel::UpdateHearts() {
    const int hearts = ReviveController::HeartsCount();
    // With 3 hearts the images 0 to 2 are lit and the rest are off.
    for (std::size_t i = 0; i < heartsImage.size(); ++i) SetActive(heartsImage[i], static_cast<int>(i) < hearts);
    SetText(heartCount, std::to_string(hearts));
}

// The price is the one the button showed when the panel was filled.
void RevivePanel::BuyHearts() {
    if (ReviveController::HeartsCount() >= kMaxHearts) return;
    // The same button serves both offers: too few stars turns the purchase into a video for one
    // heart.
    if (Stars() < cost) return GetHeartsForRV();
    StarCount::_instance()->DelStars(cost);
    ReviveController::SetHeartsCount(kMaxHearts);
    ShowHeartsPanelElements(true);
    UpdateSmallPanel();
}

void RevivePanel::GetHeartsForRV() {
    ObjectRef<RevivePanel> self(this);
    ADController::Instance().ShowRewardAD("RefillHearts", [self] {
        if (self) self->HeartsForRVGet();
    });
}

void RevivePanel::HeartsForRVGet() {
    ReviveController::SetHeartsCount(ReviveController::HeartsCount() + 1);
    ShowHeartsPanelElements(ReviveController::HeartsCount() == kMaxHearts);
    UpdateSmallPanel();
}

// Static, so hearts can be added with no panel alive. From 3 hearts a count of 1 gives 4 and
// newTime is stored; a count of 2 reaches 5, and newTime is dropped because a full set has no
// countdown.
void RevivePanel::AddHeartByTimer(int count, std::int64_t newTime) {
    const int hearts = ReviveController::HeartsCount();
    if (hearts + count >= kMaxHearts) {
        ReviveController::SetHeartsCount(kMaxHearts);
    } else {
        ReviveController::SetHeartsCount(hearts + count);
        ReviveController::SetNextHeartTime(newTime);  // a part-way heart carries over
    }
    if (instance) instance->ShowHeartsPanelElements(ReviveController::HeartsCount() == kMaxHearts);
}

void RevivePanel::UpdateSmallPanel() { SetText(heartCount, std::to_string(ReviveController::HeartsCount())); }

}  // namespace smile
