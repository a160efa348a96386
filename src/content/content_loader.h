#pragma once
// Reads the level lists from data/levels.json and refuses anything the game could not
// play, so a content mistake shows up at start with its place in the file instead of as a
// stuck level later.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/level_content.h"

namespace smile {

// Level list name → its levels in play order.
using LevelLists = std::map<std::string, std::vector<LevelContent>>;

class ContentLoader {
public:
    using HasGlyph = std::function<bool(const std::string&)>;

    static constexpr std::array<const char*, 5> kLevelListNames = {
        "levels", "bonusLevelsOld", "bonusLevelsNew", "familyLevels", "TemporaryLevels"};
    // The family list stands in for the first three old-style bonus levels.
    static constexpr std::size_t kMinFamilyLevels = 3;

    // Throws ContentError naming the file, the JSON path and the reason.
    static LevelLists LoadLevels(const std::string& filePath, const HasGlyph& hasGlyph);
    // `fileName` only labels the errors.
    static LevelLists ParseLevels(const std::string& text, const std::string& fileName, const HasGlyph& hasGlyph);
};

}  // namespace smile
