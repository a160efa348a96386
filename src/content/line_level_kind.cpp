/*
 * Keeps one fixed table of line level types and answers lookups by name from it. Say puts a list
 * of counts into words, with Consecutive choosing between a range and a list of alternatives.
 */
#include "content/line_level_kind.h"

#include <algorithm>

namespace smile {

namespace {

// Built once on first use and never changed, so a pointer returned by Find stays valid while the
// program runs.
const std::vector<LineLevelKind>& Kinds() {
    static const std::vector<LineLevelKind> kinds = {
        {"LevelManager", {2, 3}, {3, 4, 5}, true},
        {"LevelManagerCircle", {2}, {3, 6}, false},
        {"LevelManagerPainting", {2}, {6}, false},
        // The third column: what each pair makes together, shown when it is caught.
        {"LevelManagerPaintingEncircle", {3}, {3}, false},
    };
    return kinds;
}

// Two counts do not make a range: {2, 3} reads "2 or 3", while {3, 4, 5} reads "3 to 5". An empty
// list is no range either, so Say does not touch its front.
bool Consecutive(const std::vector<std::size_t>& counts) {
    for (std::size_t i = 1; i < counts.size(); ++i)
        if (counts[i] != counts[i - 1] + 1) return false;
    return counts.size() > 2;
}

}  // namespace

const LineLevelKind* LineLevelKind::Find(const std::string& type) {
    for (const LineLevelKind& kind : Kinds())
        if (type == kind.type) return &kind;
    return nullptr;
}

std::string LineLevelKind::Names() {
    std::string names;
    for (const LineLevelKind& kind : Kinds()) names += (names.empty() ? "" : ", ") + std::string(kind.type);
    return names;
}

std::string LineLevelKind::Say(const std::vector<std::size_t>& counts) {
    if (Consecutive(counts)) return std::to_string(counts.front()) + " to " + std::to_string(counts.back());
    std::string said;
    for (std::size_t i = 0; i < counts.size(); ++i)
        said += (i == 0 ? "" : i + 1 == counts.size() ? " or " : ", ") + std::to_string(counts[i]);
    return said;
}

bool LineLevelKind::Takes(const std::vector<std::size_t>& counts, std::size_t n) {
    return std::find(counts.begin(), counts.end(), n) != counts.end();
}

}  // namespace smile
