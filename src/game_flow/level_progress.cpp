/*
 * Works out how much of the level is done and eases the bar towards it each frame. A level with
 * ILevelProgress reports its own share; otherwise placed lines are divided by the lines of a full
 * answer. Enabling sets the fill at once, so the bar does not sweep from an old value.
 */
#include "game_flow/level_progress.h"

#include <algorithm>

#include "game_flow/i_level_progress.h"
#include "game_flow/main_manager.h"
#include "levels_line/line_level.h"
#include "platform/core/game_object.h"
#include "platform/render/ui/image.h"
#include "platform/time/time.h"

namespace smile {

float LevelProgress::Share() {
    const MainManager* mm = MainManager::_instance.get();
    const GameObject* level = mm ? mm->curLevelObj.get() : nullptr;
    if (const auto* other = level ? level->GetComponent<ILevelProgress>() : nullptr) return other->Progress();
    const auto* lines = level ? level->GetComponent<LineLevel>() : nullptr;
    if (!lines || lines->emojies1.empty()) return 0;
    // Three columns need two lines per row: five rows make 10, so 4 placed lines read as 0.4.
    const std::size_t full = lines->emojies1.size() * (lines->IsThreeColumns() ? 2 : 1);
    return std::min(1.f, static_cast<float>(lines->lines.size()) / static_cast<float>(full));
}

void LevelProgress::OnEnable() {
    if (Image* f = fill.get()) f->SetFillAmount(Share());
}

void LevelProgress::Update() {
    Image* f = fill.get();
    if (!f) return;
    const float now = f->fillAmount(), target = Share();
    // Capped at 1, so a long frame lands on the target instead of passing it.
    const float step = std::min(1.f, speed * Time::deltaTime());
    f->SetFillAmount(std::abs(target - now) < 0.002f ? target : now + (target - now) * step);
}

}  // namespace smile
