#pragma once
// Reads the drag, memo and constructor levels of data/levels.json:
//   {"type": "ShadowLevelManager" | "HalfLevelManager" | "MemoLevelManager", "emojis": [3 emojis], "tutor": false}
//   {"type": "ConstructorLevelManager", "target": "🌈", "parts": [6 emojis], "answer": ["☀️", "🌧️"], "tutor": false}
// Every emoji needs a glyph, none appears twice in a level, and both answers are parts.
#include <string>

#include <nlohmann/json.hpp>

#include "content/level_content.h"
#include "content/level_source.h"

namespace smile {

class PuzzleLevelReader {
public:
    static constexpr const char* kTypes = "ShadowLevelManager, HalfLevelManager, MemoLevelManager, ConstructorLevelManager";
    // Three items and slots in a drag level; three pairs in a memo level.
    static constexpr std::size_t kDragEmojis = 3, kMemoPairs = 3;
    // The constructor field's parts.
    static constexpr std::size_t kConstructorParts = 6;

    static bool Reads(const std::string& type);
    static LevelContent Read(const LevelSource& src, const nlohmann::json& level, const std::string& path);
};

}  // namespace smile
