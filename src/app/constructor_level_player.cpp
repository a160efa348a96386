/*
 * Works out the next tap of a constructor level from its two picks and its judging flag. Nothing
 * is remembered between calls, so each answer depends only on how the level stands. Once the level
 * is judging, or while it has no field, no move comes back.
 */
#include "app/constructor_level_player.h"

#include <vector>

#include "levels_other/constructor_level_manager.h"

namespace smile {

using namespace engine;

namespace {

bool IsAnswer(const ConstructorLevelManager& level, const GameObject* part) {
    return part && (part->name == level.answer1 || part->name == level.answer2);
}

}  // namespace

bool ConstructorLevelPlayer::Ended() const { return level_.checking; }

bool ConstructorLevelPlayer::Won() const {
    // IsAnswer refuses a null pick, so the name comparison is reached only with both picks set.
    // The same answer name picked twice does not win.
    return IsAnswer(level_, level_.curSmile1) && IsAnswer(level_, level_.curSmile2) &&
           level_.curSmile1->name != level_.curSmile2->name;
}

std::string ConstructorLevelPlayer::Signature() const {
    std::string s = "parts";
    if (level_.curSmile1) s += " " + level_.curSmile1->name;
    if (level_.checking) s += " judged";
    return s;
}

std::optional<ILevelPlayer::Move> ConstructorLevelPlayer::Next(bool mistake, std::mt19937& rng) {
    if (level_.checking || !level_.currentField) return std::nullopt;
    const GameObject* first = level_.curSmile1;
    std::vector<GameObject*> pool;
    for (GameObject* part : level_.Parts()) {
        if (part == first) continue;
        // The first pick is always a right part; a mistake is the second.
        const bool wanted = first && mistake ? !IsAnswer(level_, part) : IsAnswer(level_, part);
        if (wanted) pool.push_back(part);
    }
    return TapOneOf(pool, rng);
}

}  // namespace smile
