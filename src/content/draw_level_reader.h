#pragma once
// Reads a draw level from data/levels.json:
//   {"type": "DrawScript", "picture": "house", "tutor": false}
// The picture is data/pictures/house.svg beside the levels file (DrawPictureReader). Its
// file is checked here (it opens, parses, has 4 to 9 regions), so a bad one stops the start
// like any other content error; the drawing is done ahead on a loader thread.
#include <string>

#include <nlohmann/json.hpp>

#include "content/level_content.h"
#include "content/level_source.h"

namespace smile {

class PictureLoads;

class DrawLevelReader {
public:
    static constexpr const char* kType = "DrawScript";

    // Queues the pictures that the draw levels of the lists in `root` name, those not loaded
    // yet, for reading ahead; anything malformed is left to Read to report.
    static void ReadAhead(const nlohmann::json& root, const std::string& levelsFile, PictureLoads& loads);

    // The pictures are read from pictures/ in the folder of the levels file.
    static LevelContent Read(const LevelSource& src, const nlohmann::json& level, const std::string& path);
};

}  // namespace smile
