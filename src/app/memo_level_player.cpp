/*
 * Chooses the next memo card from the deal in perm, and reports the level as ended once its lost
 * counter reaches 0.
 */
#include "app/memo_level_player.h"

#include <vector>

#include "levels_other/memo_level_manager.h"

namespace smile {

using namespace engine;

bool MemoLevelPlayer::Ended() const { return level_.lost == 0; }

std::string MemoLevelPlayer::Signature() const {
    std::string s = "memo " + std::to_string(level_.lost);
    if (level_.curSmile1) s += " " + level_.curSmile1->name;
    if (level_.curSmile2) s += " " + level_.curSmile2->name;
    return s;
}

std::optional<ILevelPlayer::Move> MemoLevelPlayer::Next(bool mistake, std::mt19937& rng) {
    if (level_.checking || Ended() || !level_.currentField) return std::nullopt;
    const GameObject* first = level_.curSmile1;
    int firstEmoji = -1;
    std::vector<GameObject*> down;
    std::vector<int> emoji;
    // Child i shows the emoji perm[i]; the shorter of the two lists sets the limit.
    for (int i = 0; i < level_.currentField->childCount() && i < static_cast<int>(level_.perm.size()); ++i) {
        GameObject* card = level_.currentField->GetChild(i);
        const int e = level_.perm[static_cast<std::size_t>(i)];
        // Must come before the skip below, or the emoji of a first card that is already face up
        // would be missed.
        if (card == first) firstEmoji = e;
        if (!card->activeSelf() || MemoLevelManager::FaceUp(card)) continue;
        down.push_back(card);
        emoji.push_back(e);
    }
    std::vector<GameObject*> pool;
    // With no card turned, every face-down card qualifies. Otherwise a right move keeps cards
    // equal to firstEmoji, and a mistake keeps the others.
    for (std::size_t i = 0; i < down.size(); ++i)
        if (!first || (emoji[i] == firstEmoji) != mistake) pool.push_back(down[i]);
    if (pool.empty()) pool = down;  // no card of another emoji is left: take its twin
    return TapOneOf(pool, rng);
}

}  // namespace smile
