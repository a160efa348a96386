#pragma once
// One level object as data/levels.json describes it.
#include <string>
#include <vector>

namespace smile {

struct LevelContent {
    // The level manager that runs it ("LevelManager").
    std::string type;
    // Emoji text per column; entries with the same index belong together.
    std::vector<std::vector<std::string>> columns;
    bool needTutor = false;
    bool needTutor3 = false;
};

}  // namespace smile
