#pragma once
// The play screen's heads-up display: level label, progress bar, star counter with its
// flying stars, and the IQ status card of the win and fail panels.
#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/sprite.h"

namespace smile {

class MainManager;
class PoolStarsUI;

void BuildHud(engine::GameObject* canvas, MainManager& mm);
// Stars that burst from `from` and fly to the counter, each time `from` is shown.
void BuildStarFlight(engine::GameObject* canvas, engine::GameObject* from);
// The status card (StatusOld) with its title picture, title, bar and percentage; inactive.
engine::GameObject* BuildStatusCard(engine::GameObject* canvas);
// One picture per IQ title, lowest first.
std::vector<engine::Sprite> TitlePictures();
// A pool of stars under `parent` that a burst sends from `from` to the counter `counter`.
PoolStarsUI* BuildStarPool(engine::GameObject* parent, engine::GameObject* counter, engine::GameObject* from);

}  // namespace smile
