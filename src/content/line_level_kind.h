#pragma once
// The line level types data/levels.json may name, with the shapes of content each one can
// play: how many columns, how many emojis a column (the slots of its field sets), and
// whether it reads the pair level's tutorial flags.
#include <cstddef>
#include <string>
#include <vector>

namespace smile {

struct LineLevelKind {
    const char* type;
    std::vector<std::size_t> columns;
    std::vector<std::size_t> pairs;
    bool tutorFlags;

    // The kind of this type name; null when no line level has it.
    static const LineLevelKind* Find(const std::string& type);
    // Every type name, for messages.
    static std::string Names();
    // "3 to 5", "3 or 6", "6": the counts as a reader says them.
    static std::string Say(const std::vector<std::size_t>& counts);
    static bool Takes(const std::vector<std::size_t>& counts, std::size_t n);
};

}  // namespace smile
