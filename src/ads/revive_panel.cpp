#include "ads/revive_panel.h"

#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/store/player_prefs.h"

namespace smile {

ObjectRef<RevivePanel> RevivePanel::instance;
ABReviveTest RevivePanel::branch = ABReviveTest::Control;

namespace {

[[maybe_unused]] const bool kResetOnLaunch = Statics::OnReset([] { RevivePanel::branch = ABReviveTest::Control; });

const char* BranchName(ABReviveTest b) {
    switch (b) {
        case ABReviveTest::Control: return "Control";
        case ABReviveTest::Revive3Min: return "Revive3Min";
        case ABReviveTest::Revive5Min: return "Revive5Min";
        case ABReviveTest::Revive15Min: return "Revive15Min";
    }
    return "Revive3Min";  // any other value counts as on, three minutes a heart
}

}  // namespace

void RevivePanel::SetBranch(ABReviveTest newValue) {
    Log::Info(BranchName(newValue));
    branch = newValue;
    PlayerPrefs::SetInt(kABRevive, static_cast<int>(newValue));
}

}  // namespace smile
