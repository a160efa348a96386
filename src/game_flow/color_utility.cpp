/*
 * Turns a colour text into a Color: plain names are looked up first, then a hash with 3, 4, 6 or 8
 * hex digits is parsed. The result is written once the whole text has parsed.
 */
#include "game_flow/color_utility.h"

#include <cctype>
#include <map>

namespace smile {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast to unsigned char matters, as tolower is undefined for negative char values.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Components of `digits` hex digits each (1: "F" means "FF").
bool ParseHex(const std::string& hex, int digits, Color& out) {
    // Alpha stays 1 when the text gives three components.
    float c[4] = {1, 1, 1, 1};
    const int count = static_cast<int>(hex.size()) / digits;
    for (int i = 0; i < count; ++i) {
        int v = 0;
        for (int d = 0; d < digits; ++d) {
            const int h = HexDigit(hex[i * digits + d]);
            if (h < 0) return false;
            v = v * 16 + h;
        }
        // A single digit is doubled, d * 16 + d: F gives 15 * 17 = 255.
        if (digits == 1) v *= 17;
        c[i] = v / 255.f;
    }
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(const std::string& text, Color& color) {
    // Names match in lower case only, while hex digits may be in either case.
    static const std::map<std::string, Color> names{
        {"red", Color::red()},     {"green", Color::green()}, {"blue", Color(0, 0, 1)},
        {"white", Color::white()}, {"black", Color::black()}, {"clear", Color::clear()},
    };
    if (auto it = names.find(text); it != names.end()) {
        color = it->second;
        return true;
    }
    if (text.empty() || text[0] != '#') return false;
    const std::string hex = text.substr(1);
    switch (hex.size()) {
        case 3: case 4: return ParseHex(hex, 1, color);
        case 6: case 8: return ParseHex(hex, 2, color);
        default: return false;
    }
}

}  // namespace smile
