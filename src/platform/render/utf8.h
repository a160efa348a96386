#pragma once
// Minimal UTF-8 decoding for splitting texts into font runs.
#include <cstddef>
#include <string_view>

namespace engine::utf8 {

// Decodes the code point at `i` and moves `i` past it; malformed bytes read as U+FFFD.
inline char32_t Next(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    const int extra = (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Code points with no picture of their own: the joiner, variation selectors and tag
// characters (subdivision flags).
inline bool IsInvisible(char32_t cp) {
    return cp == 0x200D || cp == 0xFE0E || cp == 0xFE0F || (cp >= 0xE0020 && cp <= 0xE007F);
}

// Code points that belong to the emoji before them: the invisible ones, keycaps, skin tones.
inline bool IsCombining(char32_t cp) {
    return IsInvisible(cp) || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF);
}

}  // namespace engine::utf8
