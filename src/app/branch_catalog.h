#pragma once
// Every feature branch QA can open with --branch NAME=VALUE: its name, the value the game
// uses when it is not given, and what it switches. Adding a branch means adding a row in
// branch_catalog.cpp; game code reads it with engine::Branches::Get(name, defaultValue).
#include <span>
#include <string>
#include <vector>

#include "ads/debug_branch.h"

namespace smile {

struct BranchInfo {
    const char* name;
    int defaultValue;
    // The values this build can play; a feature that is not built yet stays closed, so
    // QA gets a clear refusal instead of a game that stops at the first call into it.
    int lowest, highest;
    const char* meaning;
    // Where the debug panel's steps wrap for a branch open above: the last value with a
    // meaning of its own. Unset, the panel steps to `highest`, or leaves an open branch out.
    int panelHighest = -1;
};

class BranchCatalog {
public:
    static std::span<const BranchInfo> All();
    static const BranchInfo* Find(const std::string& name);
    // Why NAME=VALUE cannot play in this build, or empty when it can.
    static std::string Refusal(const std::string& name, int value);
    // The rows of the debug panel: every branch with a few values of its own.
    static std::vector<DebugBranch> DebugPanelRows();
    // The table as --help prints it.
    static std::string HelpTable();
};

}  // namespace smile
