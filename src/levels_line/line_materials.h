#pragma once
// How the lines of each material are drawn. The scene gives each material name its look at
// start-up (the shop adds its line skins the same way); a line whose material has no look
// keeps the renderer's own colour and pattern.
#include <string>

#include "platform/core/math.h"
#include "platform/render/line_renderer.h"

namespace smile {
using namespace engine;

class LineMaterials {
public:
    struct Look {
        Color color = Color::white();
        LinePattern pattern = LinePattern::Solid;
    };

    static void Define(const std::string& name, Look look);
    // Dresses the line in the look of its materialName.
    static void Apply(LineRenderer& line);
};

}  // namespace smile
