/*
 * Keeps one fixed table of named feature switches, each with a default, an accepted range and a
 * help text, and answers lookups from it. The value check, the debug panel's rows and the help
 * text read the same table, so a changed entry shows in all three.
 */
#include "app/branch_catalog.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace smile {
namespace {

// Marks a range with no real upper end; the debug panel compares against it to avoid listing a
// billion values.
constexpr int kAny = 1 << 30;

// The optional last number caps what the debug panel lists without narrowing what is accepted:
// lives takes 7, but its row stops at 3.
constexpr std::array kBranches{
    BranchInfo{"meta", 0, 0, 5, "merge meta-game (HasMeta.SetMeta): 0 closed; 1 to 4 unlock its entry after a completed level (3, 4: every tenth); 5 win and fail screens"},
    BranchInfo{"metaPack", 1, 1, 3, "emoji catalogue of the merge board: 1 egg to unicorn, 2 seed to castle, 3 sparkle to UFO"},
    BranchInfo{"lives", 0, 0, kAny, "lives (ABReviveTest): 0 Control (off); 1, 2, 3 on with 3, 5, 15 minutes per heart; any other value on with 3", 3},
    BranchInfo{"mapTest", 2, 0, kAny, "level map every fifth level: 0 off; above 2 the map may open the star arrow", 3},
    BranchInfo{"shopTest", 0, 0, kAny, "sticker album: 0 hidden; above 0 its icon on the main screen; 2 first costs 300, 310, 320", 2},
    BranchInfo{"googleTest", 1, 0, 1, "win flow: 1 may offer an interstitial for extra IQ"},
    BranchInfo{"fonColorsTest", 1, 0, 1, "background colour by level number: 0 off, 1 on"},
    BranchInfo{"interstitialsWay", 0, 0, 1, "where interstitials go: 0 between levels, 1 also at the win and fail steps"},
    BranchInfo{"timerLong", 20, 0, kAny, "seconds between two interstitials"},
};

}  // namespace

std::span<const BranchInfo> BranchCatalog::All() { return kBranches; }

// Matches the exact name, case included. The pointer leads into the constant table, so it stays
// valid for the whole run; null means an unknown name.
const BranchInfo* BranchCatalog::Find(const std::string& name) {
    auto it = std::find_if(kBranches.begin(), kBranches.end(), [&](const BranchInfo& b) { return name == b.name; });
    return it == kBranches.end() ? nullptr : &*it;
}

// An empty result means the value is accepted. Both ends are inclusive: meta=5 passes, meta=6 is
// refused with "it plays 0 to 5".
std::string BranchCatalog::Refusal(const std::string& name, int value) {
    const BranchInfo* branch = Find(name);
    if (!branch) return "unknown branch '" + name + "' (see the branch table below)";
    if (value >= branch->lowest && value <= branch->highest) return {};
    std::string plays = std::to_string(branch->lowest);
    if (branch->lowest != branch->highest) plays.append(" to ").append(std::to_string(branch->highest));
    std::string refusal = "branch " + name;
    return refusal.append("=").append(std::to_string(value)).append(" opens a feature this build does not have yet (it plays ")
        .append(plays).append(")");
}

std::vector<DebugBranch> BranchCatalog::DebugPanelRows() {
    std::vector<DebugBranch> rows;
    for (const BranchInfo& b : kBranches) {
        const int top = b.panelHighest >= 0 ? b.panelHighest : b.highest;
        // A branch without a finite top, such as timerLong, or with a single value gets no row.
        if (top == kAny || top == b.lowest) continue;
        DebugBranch& row = rows.emplace_back(DebugBranch{b.name, b.defaultValue, {}});
        for (int v = b.lowest; v <= top; ++v) row.values.push_back(v);
    }
    return rows;
}

std::string BranchCatalog::HelpTable() {
    std::string out;
    char line[256];
    for (const BranchInfo& b : kBranches) {
        // Text past 255 characters is cut, newline included, so meanings must stay short.
        std::snprintf(line, sizeof line, "  %-17s %4d   %s%s\n", b.name, b.defaultValue, b.meaning,
                      b.lowest == b.highest ? " (not in this build: only the default plays)" : "");
        out += line;
    }
    return out;
}

}  // namespace smile
