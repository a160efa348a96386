/*
 * Loads the stored branch values, asks BranchCatalog about each one, and hands the accepted ones
 * to Branches while collecting them in a second map. If any was refused, that map replaces the
 * file's contents.
 */
#include "app/stored_branches.h"

#include "app/branch_catalog.h"
#include "platform/core/branch_overrides.h"
#include "platform/core/branches.h"
#include "platform/core/join_text.h"
#include "platform/core/log.h"

namespace smile {
using namespace engine;

void StoredBranches::Apply(const std::string& path) {
    const std::map<std::string, int> stored = BranchOverrides::Load(path);
    std::map<std::string, int> playable;
    for (const auto& [name, value] : stored) {
        if (std::string refusal = BranchCatalog::Refusal(name, value); !refusal.empty()) {
            Log::Warn("branch override ignored: " + refusal);
            continue;
        }
        playable[name] = value;
        Branches::SetStored(name, value);
        Log::Info(JoinText("branch ", name, " = ", std::to_string(value), " (debug panel)"));
    }
    // The collected names are a subset of the stored ones, so equal sizes mean nothing was refused
    // and the file is left untouched.
    if (playable.size() != stored.size() && !BranchOverrides::Save(path, playable))
        Log::Warn("cannot rewrite " + path);
}

}  // namespace smile
