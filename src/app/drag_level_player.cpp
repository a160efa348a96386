/*
 * Plays a drag level by sorting pairs of item and slot into right and wrong with the level's own
 * Check, then dragging one random pair from the wanted list.
 */
#include "app/drag_level_player.h"

#include <vector>

#include "app/screen_point.h"
#include "levels_other/drag_slot_level.h"

namespace smile {

using namespace engine;

namespace {

bool Shown(const GameObject* g) { return g && g->activeInHierarchy(); }

}  // namespace

bool DragLevelPlayer::Ended() const { return level_.IsWin; }

std::string DragLevelPlayer::Signature() const { return "drag " + std::to_string(level_.cnt); }

std::optional<ILevelPlayer::Move> DragLevelPlayer::Next(bool mistake, std::mt19937& rng) {
    struct Pair {
        int slot, item;
    };
    std::vector<Pair> right, wrong;
    for (int item = 1; item <= DragSlotLevel::kItems; ++item) {
        // An item whose holder is missing or inactive is not dragged.
        if (!Shown(level_.Holder(item))) continue;
        for (int slot = 1; slot <= DragSlotLevel::kItems; ++slot)
            (level_.Check(slot, item) ? right : wrong).push_back({slot, item});
    }
    // A mistake with no wrong pair to choose falls back to a right one. Without a mistake the
    // wrong pairs are never used, so an empty right list means no move.
    std::vector<Pair>& pool = mistake && !wrong.empty() ? wrong : right;
    if (pool.empty()) return std::nullopt;
    const Pair pick = pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)];
    const auto from = ScreenPoint::Of(*level_.Item(pick.item));
    const auto to = ScreenPoint::Of(*level_.Slot(pick.slot));
    if (!from || !to) return std::nullopt;
    return Move{true, *from, *to};
}

}  // namespace smile
