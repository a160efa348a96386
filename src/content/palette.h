#pragma once
// The game's colours, in one place so every screen agrees.
#include "platform/core/math.h"

namespace smile::palette {
using engine::Color;

inline constexpr Color ink = Color::FromBytes(52, 50, 78);          // titles and numbers
inline constexpr Color softInk = Color::FromBytes(140, 138, 160);   // secondary labels
inline constexpr Color plate = Color::FromBytes(255, 255, 255);     // slots, panels
inline constexpr Color shadow = Color::FromBytes(120, 80, 90, 70);  // soft drop shadows
inline constexpr Color blue = Color::FromBytes(92, 108, 250);       // player lines, bars
inline constexpr Color orange = Color::FromBytes(255, 166, 48);     // selection
inline constexpr Color green = Color::FromBytes(23, 195, 51);       // "#17C333": offers, win
inline constexpr Color red = Color::FromBytes(244, 72, 86);         // wrong lines, fail
inline constexpr Color barTrack = Color::FromBytes(234, 234, 244);
inline constexpr Color dim = Color::FromBytes(40, 34, 44, 150);     // darkPanel
inline constexpr Color board = Color::FromBytes(255, 255, 255, 90);   // under the circle levels
inline constexpr Color gold = Color::FromBytes(255, 200, 40);

}  // namespace smile::palette
