#pragma once
// One level object as data/levels.json describes it.
#include <memory>
#include <string>
#include <vector>

#include "content/pending_picture.h"

namespace smile {

struct LevelContent {
    // The level manager that runs it ("LevelManager", "ShadowLevelManager", ...).
    std::string type;
    // Emoji text per column; entries with the same index belong together.
    std::vector<std::vector<std::string>> columns;
    bool needTutor = false;
    bool needTutor3 = false;
    // Shadow, half and memo levels: their emojis; constructor levels: the parts.
    std::vector<std::string> emojis{};
    // Constructor levels: the emoji that two of the parts make, and those two parts.
    std::string target{};
    std::vector<std::string> answer{};
    // The other level types' tutorial flag.
    bool tutor = false;
    // Bonus levels: the two groups to sort, or the three sets to complete.
    std::vector<std::vector<std::string>> groups{};
    // Draw levels: the picture and its regions, maybe still being drawn.
    std::shared_ptr<const PendingPicture> drawing{};
};

}  // namespace smile
