#pragma once
// Colours written the way designers write them: "#RGB", "#RRGGBB", "#RRGGBBAA" (the hash is
// required) or a few plain names.
#include <string>

#include "platform/core/math.h"

namespace smile {
using namespace engine;

class ColorUtility {
public:
    // False, leaving `color` untouched, when the text is not a colour.
    static bool TryParseHtmlString(const std::string& text, Color& color);
};

}  // namespace smile
