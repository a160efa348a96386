#pragma once
// Prefabs of the player's helpers: the tutorial fingers, the faint look of tutorial and
// hint lines, and the hint and skip buttons of the line levels. Canvas positions are in
// canvas units (1080×1920 reference); the world fingers live beside the field sets.
#include <string>

#include "platform/core/game_object.h"

namespace smile {

class CanvasFingerGo;
class FingerGo;
class FingerLine;
class MainManager;

// A world-space 👆 with FingerGo, inactive (MainManager::fingerOneLevel and ::finger).
FingerGo* BuildFinger(const std::string& name, engine::GameObject* parent);
// A world-space 👆 that walks a path (a level's fingerLine), inactive.
FingerLine* BuildFingerLine(const std::string& name, engine::GameObject* parent);
// A 👆 on the canvas with CanvasFingerGo, inactive (MainManager::canvasFinger). Build it
// after the panels it points at, so it draws over them.
CanvasFingerGo* BuildCanvasFinger(engine::GameObject* canvas);
// The round white 💡 at the bottom left, inactive; a tap asks the game flow for a hint.
engine::GameObject* BuildHintButton(engine::GameObject* canvas);
// The round white ⏭️ at the bottom right, inactive; a tap asks the game flow for a skip.
// Child 2 is the green 🎬 video badge, hidden until the free skip is used.
engine::GameObject* BuildSkipButton(engine::GameObject* canvas);
// The line levels' helpers, wired into the game flow: fingerOneLevel and finger under
// `world`, hintButton and skipButton under `canvas` (build them before the panels, which
// cover them). The canvas finger is built on its own, last.
void BuildTutorHelpers(engine::GameObject* world, engine::GameObject* canvas, MainManager& mm);

}  // namespace smile
