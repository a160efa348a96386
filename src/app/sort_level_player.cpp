/*
 * Sorts emojis by the first letter of their names: 'f' goes to place1 and 's' to place2. Next
 * turns the waiting emoji into a drag, while Ended and Won judge the level by what the two places
 * hold.
 */
#include "app/sort_level_player.h"

#include "app/screen_point.h"
#include "levels_other/bonus_level_manager1.h"

namespace smile {

using namespace engine;

namespace {

bool Belongs(const GameObject& emoji, char group) { return !emoji.name.empty() && emoji.name[0] == group; }

}  // namespace

bool SortLevelPlayer::Ended() const {
    // The level's end flag is not enough: both zones must also hold their full number of emojis.
    return level_.end && BonusLevelManager1::Held(*level_.place1) == static_cast<int>(level_.emojies1.size()) &&
           BonusLevelManager1::Held(*level_.place2) == static_cast<int>(level_.emojies2.size());
}

// Every emoji of the first zone carries the first group's name ("checked" once judged).
bool SortLevelPlayer::Won() const {
    for (const auto& child : level_.place1->children())
        if (!Belongs(*child, 'f') && child->name != "checked") return false;
    for (const auto& child : level_.place2->children())
        if (!Belongs(*child, 's')) return false;
    return Ended();
}

std::string SortLevelPlayer::Signature() const { return "sorted " + std::to_string(level_.curIdx); }

std::optional<ILevelPlayer::Move> SortLevelPlayer::Next(bool mistake, std::mt19937&) {
    const GameObject* waiting = nullptr;
    // Emojis already being destroyed can still be among the children, so they are passed over.
    for (const auto& child : level_.itemSlot->children())
        if (!child->isDestroying()) waiting = child.get();
    if (!waiting) return std::nullopt;
    // A mistake flips the result: for an 'f' emoji, true != true is false, so it goes to place2.
    const bool first = Belongs(*waiting, 'f') != mistake;
    const auto from = ScreenPoint::Of(*waiting);
    const auto to = ScreenPoint::Of(first ? *level_.place1 : *level_.place2);
    if (!from || !to) return std::nullopt;
    return Move{true, *from, *to};
}

}  // namespace smile
