#pragma once
// Reads the drag levels of data/levels.json:
//   {"type": "ShadowLevelManager" | "HalfLevelManager", "emojis": [3 emojis], "tutor": false}
// Every emoji needs a glyph and none appears twice in a level.
#include <string>

#include <nlohmann/json.hpp>

#include "content/level_content.h"
#include "content/level_source.h"

namespace smile {

class PuzzleLevelReader {
public:
    static constexpr const char* kTypes = "ShadowLevelManager, HalfLevelManager";
    // Three items and slots in a drag level.
    static constexpr std::size_t kDragEmojis = 3;

    static bool Reads(const std::string& type);
    static LevelContent Read(const LevelSource& src, const nlohmann::json& level, const std::string& path);
};

}  // namespace smile
