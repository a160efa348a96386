/*
 * Chooses drags from the level's own state without changing it: curIdx is the progress, and the
 * places still shown are the candidates. Next splits them with the level's CheckName and drags a
 * random one of the wanted kind to the slot.
 */
#include "app/set_level_player.h"

#include <vector>

#include "app/screen_point.h"
#include "levels_other/bonus_level_manager2.h"

namespace smile {

using namespace engine;

namespace {

bool Shown(const GameObject* g) { return g && g->activeInHierarchy(); }

}  // namespace

// The third set's candidate placed: every candidate is put away.
bool SetLevelPlayer::Ended() const {
    // Hidden candidates alone do not mean the end; curIdx must have reached 3 as well.
    if (level_.curIdx < 3) return false;
    for (const auto& place : level_.places)
        if (Shown(place)) return false;
    return true;
}

std::string SetLevelPlayer::Signature() const { return "set " + std::to_string(level_.curIdx); }

std::optional<ILevelPlayer::Move> SetLevelPlayer::Next(bool mistake, std::mt19937& rng) {
    std::vector<const GameObject*> right, wrong;
    for (const auto& place : level_.places)
        if (Shown(place)) (level_.CheckName(place->name) ? right : wrong).push_back(place.get());
    // When no wrong candidate is left to show, a requested mistake falls back to the right one.
    const std::vector<const GameObject*>& pool = mistake && !wrong.empty() ? wrong : right;
    if (pool.empty()) return std::nullopt;
    const GameObject* pick = pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)];
    const auto from = ScreenPoint::Of(*pick);
    const auto to = ScreenPoint::Of(*level_.itemSlot);
    if (!from || !to) return std::nullopt;
    return Move{true, *from, *to};
}

}  // namespace smile
