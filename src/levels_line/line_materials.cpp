/*
 * One table maps material names to looks: Define fills or overwrites an entry, and Apply copies it
 * onto a line.
 */
#include "levels_line/line_materials.h"

#include <map>

#include "platform/core/statics.h"

namespace smile {

namespace {

// The table is built on first use, so Define works even during another file's static set-up.
std::map<std::string, LineMaterials::Look>& Looks() {
    static std::map<std::string, LineMaterials::Look> looks;
    return looks;
}

[[maybe_unused]] const bool kResetOnLaunch = Statics::OnReset([] { Looks().clear(); });

}  // namespace

void LineMaterials::Define(const std::string& name, Look look) { Looks()[name] = look; }

void LineMaterials::Apply(LineRenderer& line) {
    const auto it = Looks().find(line.materialName);
    if (it == Looks().end()) return;
    line.SetColor(it->second.color);
    line.pattern = it->second.pattern;
}

}  // namespace smile
