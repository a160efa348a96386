/*
 * Reads the live scene to find the next tap for the grab minigame and keeps no state between
 * calls. Button serves the panels and the way in, while Emoji serves the falling part and answers
 * only while Playing holds. A missing singleton or object means there is nothing to tap.
 */
#include "app/grab_minigame_player.h"

#include <string>
#include <vector>

#include "game_flow/main_manager.h"
#include "levels_other/bonus_level_time.h"
#include "levels_other/emoji_fall.h"
#include "levels_other/fall_ball.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/ui/button.h"

namespace smile {

using namespace engine;

namespace {

// Inside the camera's view with room to spare, so the tap lands on the emoji.
constexpr float kInViewY = 6;

// Accepts null, so the result of a lookup can be passed straight in.
bool Tappable(const GameObject* g) {
    const auto* button = g && g->activeInHierarchy() ? g->GetComponent<engine::Button>() : nullptr;
    return button && button->IsInteractable();
}

GameObject* PanelButton(World& world, const char* panel) {
    const GameObject* p = world.Find(std::string("Canvas/") + panel);
    if (!p || !p->activeSelf()) return nullptr;
    GameObject* button = p->Find("panel/button");
    return Tappable(button) ? button : nullptr;
}

}  // namespace

GameObject* GrabMinigamePlayer::Button(World& world, bool wantsToPlay) {
    // The panels come before the wantsToPlay test, so a minigame already opened is seen through to
    // its end even when the bot does not ask for another.
    if (GameObject* collect = PanelButton(world, "grabCloseSettings")) return collect;
    if (GameObject* start = PanelButton(world, "grabSettings")) return start;
    const BonusLevelTime* game = BonusLevelTime::_instance;
    if (!wantsToPlay || !game || !Tappable(game->button)) return nullptr;
    return game->button;
}

bool GrabMinigamePlayer::Playing() {
    const BonusLevelTime* game = BonusLevelTime::_instance;
    return game && game->bonuslLevel && game->bonuslLevel->activeSelf();
}

std::optional<Vector2> GrabMinigamePlayer::Emoji(std::mt19937& rng) {
    const MainManager* mm = MainManager::_instance;
    const Camera* camera = Camera::main();
    if (!Playing() || !mm || !mm->fields || !camera) return std::nullopt;
    const GameObject* field = mm->fields->FindChild(EmojiFall::kFieldName);
    if (!field) return std::nullopt;
    std::vector<Vector3> inView;
    for (const auto& child : field->children()) {
        const Vector3 p = child->transform()->position();
        // Both limits are exclusive: an emoji at y 6 is left out, one at 5.9 counts.
        if (child->activeSelf() && child->GetComponent<FallBall>() && p.y < kInViewY && p.y > -kInViewY)
            inView.push_back(p);
    }
    // Must precede the pick below, where size() - 1 would wrap round for an empty list.
    if (inView.empty()) return std::nullopt;
    const Vector3 at = inView[std::uniform_int_distribution<std::size_t>(0, inView.size() - 1)(rng)];
    return Vector2(camera->WorldToScreenPoint(at));
}

}  // namespace smile
