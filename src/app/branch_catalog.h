#pragma once
// Every feature branch QA can open with --branch NAME=VALUE: its name, the value the game
// uses when it is not given, and what it switches. Adding a branch means adding a row in
// branch_catalog.cpp; game code reads it with engine::Branches::Get(name, defaultValue).
#include <span>
#include <string>

namespace smile {

struct BranchInfo {
    const char* name;
    int defaultValue;
    // The values this build can play; a feature that is not built yet stays closed, so
    // QA gets a clear refusal instead of a game that stops at the first call into it.
    int lowest, highest;
    const char* meaning;
};

class BranchCatalog {
public:
    static std::span<const BranchInfo> All();
    static const BranchInfo* Find(const std::string& name);
    // The table as --help prints it.
    static std::string HelpTable();
};

}  // namespace smile
