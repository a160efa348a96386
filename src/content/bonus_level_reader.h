#pragma once
// Reads the two bonus levels of data/levels.json:
//   {"type": "BonusLevelManager1", "groups": [[4 emojis], [4 emojis]], "tutor": false}
//     two groups to sort, 3 to 5 emojis each; the first of each is its zone's example;
//   {"type": "BonusLevelManager2", "sets": [[4 emojis], [4 emojis], [4 emojis]], "tutor": false}
//     three sets shown in turn; the last of each is the candidate that completes it.
// Every emoji needs a glyph and none appears twice in a level. The lists land in `groups`.
#include <string>

#include <nlohmann/json.hpp>

#include "content/level_content.h"
#include "content/level_source.h"

namespace smile {

class BonusLevelReader {
public:
    static constexpr const char* kSort = "BonusLevelManager1";
    static constexpr const char* kSets = "BonusLevelManager2";
    static constexpr std::size_t kMinGroup = 3, kMaxGroup = 5, kSetSize = 4;

    static bool Reads(const std::string& type) { return type == kSort || type == kSets; }
    static LevelContent Read(const LevelSource& src, const nlohmann::json& level, const std::string& path);
};

}  // namespace smile
