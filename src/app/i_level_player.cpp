/*
 * Turns a pool of objects into a tap at the screen point of one picked at random.
 */
#include "app/i_level_player.h"

#include "app/screen_point.h"

namespace smile {

std::optional<ILevelPlayer::Move> ILevelPlayer::TapOneOf(const std::vector<engine::GameObject*>& pool,
                                                        std::mt19937& rng) {
    if (pool.empty()) return std::nullopt;
    const engine::GameObject* pick = pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)];
    const auto at = ScreenPoint::Of(*pick);
    // No other object is tried when the picked one has no screen point.
    if (!at) return std::nullopt;
    return Move{false, *at, *at};
}

}  // namespace smile
