#pragma once
// Reads a draw level from data/levels.json:
//   {"type": "DrawScript", "picture": "house", "tutor": false}
// The picture is data/pictures/house.svg beside the levels file (DrawPictureReader); it is
// loaded and checked here, so a bad picture stops the start like any other content error.
#include <string>

#include <nlohmann/json.hpp>

#include "content/level_content.h"
#include "content/level_source.h"

namespace smile {

class DrawLevelReader {
public:
    static constexpr const char* kType = "DrawScript";

    // The pictures are read from pictures/ in the folder of the levels file.
    static LevelContent Read(const LevelSource& src, const nlohmann::json& level, const std::string& path);
};

}  // namespace smile
