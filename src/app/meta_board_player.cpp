/*
 * Plays the merge board by choosing one move at a time from the cells' present contents. Next
 * sorts the occupied cells by piece level, then throws a piece away, merges a pair or taps the
 * spawn button, in that order of preference. WantsVisit and Left decide between them when the
 * board is worth opening again, through the inventory count they share.
 */
#include "app/meta_board_player.h"

#include <algorithm>
#include <map>
#include <vector>

#include "app/screen_point.h"
#include "meta_game/activator_meta.h"
#include "meta_game/main_game_meta_controller.h"
#include "meta_game/merge_controller.h"
#include "meta_game/single_dragable_object.h"
#include "meta_game/single_place.h"
#include "meta_game/spawn_controller.h"
#include "meta_game/ui_controller.h"
#include "platform/core/log.h"
#include "platform/render/ui/button.h"
#include "platform/core/join_text.h"

namespace smile {

using namespace engine;
using namespace ZindleMetaGame;

namespace {

// Rolled on each call of Next that finds a piece and is not already forced to throw one away, so
// about one such call in twenty discards a piece.
constexpr double kThrowChance = 0.05;

std::optional<ILevelPlayer::Move> DragBetween(const GameObject& from, const GameObject& to) {
    const auto a = ScreenPoint::Of(from), b = ScreenPoint::Of(to);
    if (!a || !b) return std::nullopt;
    return ILevelPlayer::Move{true, *a, *b};
}

// A piece to the trash slot or into the garbage can, picked at random.
std::optional<ILevelPlayer::Move> ThrowAway(const SpawnController& spawn, const SinglePlace& cell, std::mt19937& rng) {
    // The bins are looked up beside the board, under the parent of its root.
    const GameObject* root = spawn.boardRoot ? spawn.boardRoot->parent() : nullptr;
    if (!root) return std::nullopt;
    const GameObject* bin = root->FindChild(std::bernoulli_distribution(0.5)(rng) ? "trashcan" : "garbageCan");
    if (!bin) return std::nullopt;
    // The piece is used unchecked, so the cell passed in must hold one; Next passes only such
    // cells.
    Log::Info("autoplay: meta throws away a level " + std::to_string(cell.GetCurentObject()->EmojiLevel));
    return DragBetween(*cell.gameObject(), *bin);
}

}  // namespace

bool MetaBoardPlayer::WantsVisit(const MainGameMetaController& meta) const {
    const GameObject* entry = meta.button.get();
    const auto* button = entry ? entry->GetComponent<Button>() : nullptr;
    // Only a growing inventory calls for a visit: after leaving with 4 balls, 4 is not enough and
    // 5 is.
    return entry && entry->activeInHierarchy() && button && button->IsInteractable() &&
           meta.GetCollectedBallsAmount() > inventoryAtLeave_;
}

void MetaBoardPlayer::Left(const MainGameMetaController& meta) { inventoryAtLeave_ = meta.GetCollectedBallsAmount(); }

bool MetaBoardPlayer::Busy(const ActivatorMeta& activator) {
    return activator.mergeController && activator.mergeController->IsMerging();
}

std::optional<ILevelPlayer::Move> MetaBoardPlayer::Next(const ActivatorMeta& activator, std::mt19937& rng) {
    const SpawnController* spawn = activator.spawnController.get();
    if (!spawn) return std::nullopt;
    std::map<int, std::vector<const SinglePlace*>> byLevel;
    std::vector<const SinglePlace*> busy;
    for (const auto& ref : spawn->AllPlaces()) {
        const SinglePlace* cell = ref.get();
        const SingleDragableObject* piece = cell ? cell->GetCurentObject() : nullptr;
        // Cells whose piece is still merging are left out, so the board does not count as full
        // meanwhile.
        if (!cell || !cell->IsBusy() || !piece || piece->IsMerging()) continue;
        busy.push_back(cell);
        // Pieces at the pack's last level fill a cell but are not paired: with a pack length of 5,
        // level 4 can merge and level 5 cannot.
        if (piece->EmojiLevel < spawn->EmojiPackLength()) byLevel[piece->EmojiLevel].push_back(cell);
    }
    std::vector<std::pair<const SinglePlace*, const SinglePlace*>> pairs;
    // Offers one pair for each level, the first two cells in board order, so the draw below is
    // among levels and not among all possible pairs.
    for (auto& [level, cells] : byLevel)
        if (cells.size() >= 2) pairs.emplace_back(cells[0], cells[1]);
    const bool full = busy.size() == spawn->AllPlaces().size();
    const bool waiting = spawn->GetCollectedEmojiAmount() > 0;
    // A full board with emojis waiting and no pair has no other move, so a piece must go. In other
    // cases the throw is left to chance.
    if (!busy.empty() && ((full && waiting && pairs.empty()) || std::bernoulli_distribution(kThrowChance)(rng)))
        return ThrowAway(*spawn, *busy[std::uniform_int_distribution<std::size_t>(0, busy.size() - 1)(rng)], rng);
    if (!pairs.empty()) {
        const auto& [a, b] = pairs[std::uniform_int_distribution<std::size_t>(0, pairs.size() - 1)(rng)];
        return DragBetween(*a->gameObject(), *b->gameObject());
    }
    // Spawning needs both a waiting emoji and a free cell; without them there is no move at all.
    if (waiting && !full && activator.uiController && activator.uiController->spawnButton)
        if (const auto at = ScreenPoint::Of(*activator.uiController->spawnButton->gameObject()))
            return ILevelPlayer::Move{false, *at, *at};
    return std::nullopt;
}

std::string MetaBoardPlayer::Signature(const ActivatorMeta& activator) {
    std::string s = " meta";
    if (const SpawnController* spawn = activator.spawnController.get()) {
        s += JoinText(" ", std::to_string(spawn->GetCollectedEmojiAmount()));
        // Adds a level or a dot for each cell, so level 1, an empty cell and level 2 give "1.2",
        // and a move that changes the board changes the text.
        for (const auto& cell : spawn->AllPlaces())
            s += cell && cell->IsBusy() && cell->GetCurentObject() ? std::to_string(cell->GetCurentObject()->EmojiLevel) : ".";
    }
    return s;
}

}  // namespace smile
