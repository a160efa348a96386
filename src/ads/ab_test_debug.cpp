/*
 * Shows QA's two kinds of branch switch on one panel. The special-levels branch is saved in the
 * player prefs at once, while the feature branches wait in next_, which Awake loads from
 * overridesFile and StepBranch writes back. The running game keeps the values from Branches::Get,
 * so a row shows both the present value and the pending one. A row number indexes branches and
 * branchTexts alike, so the second list needs a text for each entry of the first.
 */
#include "ads/ab_test_debug.h"

#include <algorithm>
#include <string>

#include "ads/bonus_ab_test.h"
#include "platform/core/branch_overrides.h"
#include "platform/core/branches.h"
#include "platform/core/join_text.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/store/player_prefs.h"

namespace smile {

void ABTestDebug::Awake() {
    const int branch = PlayerPrefs::HasKey(kSpecialLevelsAB) ? kSpecialLevelsAB.Get() : 0;
    text->SetText("ABTest-" + std::to_string(branch));
    if (!overridesFile.empty()) next_ = BranchOverrides::Load(overridesFile);
    for (int row = 0; row < static_cast<int>(branches.size()); ++row) ShowBranch(row);
}

void ABTestDebug::Update() {
    if (Input::GetKeyDown(kToggleKey)) ActivatorPanel(!panel->activeSelf());
}

void ABTestDebug::ActivatorPanel(bool isActivator) {
    panel->SetActive(isActivator);
    if (dim) dim->SetActive(isActivator);
}

void ABTestDebug::SwitchABTest(int num) {
    // The wipe has to come first, or it would take the new branch with it.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt(kSpecialLevelsAB, num);
    text->SetText("Special-lvls-AB-" + std::to_string(num));
}

void ABTestDebug::StepBranch(int row) {
    const DebugBranch& b = branches[row];
    if (Branches::FromCommandLine(b.name)) return;
    const int from = NextStart(b);
    // Picks the first listed value above the pending one and wraps to the front: with 0, 1, 2 a
    // pending 1 gives 2 and a pending 2 gives 0. The list must be ascending and not empty.
    auto after = std::find_if(b.values.begin(), b.values.end(), [from](int v) { return v > from; });
    const int value = after == b.values.end() ? b.values.front() : *after;
    // The default is stored as no entry at all, the way NextStart reads it back.
    if (value == b.defaultValue)
        next_.erase(b.name);
    else
        next_[b.name] = value;
    if (BranchOverrides::Save(overridesFile, next_))
        Log::Info(JoinText("debug panel: ", b.name, " = ", std::to_string(value), " from the next start"));
    else
        Log::Warn("debug panel: cannot save " + overridesFile);
    ShowBranch(row);
}

int ABTestDebug::NextStart(const DebugBranch& b) const {
    auto it = next_.find(b.name);
    return it == next_.end() ? b.defaultValue : it->second;
}

void ABTestDebug::ShowBranch(int row) {
    const DebugBranch& b = branches[row];
    const int now = Branches::Get(b.name, b.defaultValue);
    std::string line = JoinText(b.name, ": ", std::to_string(now));
    if (Branches::FromCommandLine(b.name))
        line += " (--branch)";
    else if (NextStart(b) != now)
        line.append(", next start ").append(std::to_string(NextStart(b)));
    branchTexts[row]->SetText(line);
}

}  // namespace smile
