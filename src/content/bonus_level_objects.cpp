/*
 * Turns a parsed bonus level into a manager component on the level object: the type string picks
 * the manager, and each emoji list becomes a sprite list in the same order. The fixed group
 * indexes rely on BonusLevelReader having demanded two lists for a sort level and three for a set
 * level. With another type nothing is added to the object.
 */
#include "content/bonus_level_objects.h"

#include "content/bonus_level_reader.h"
#include "levels_other/bonus_level_manager1.h"
#include "levels_other/bonus_level_manager2.h"
#include "platform/core/game_object.h"

namespace smile {

using namespace engine;

namespace {

std::vector<Sprite> Sprites(const std::vector<std::string>& emojis) {
    std::vector<Sprite> sprites;
    for (const std::string& e : emojis) sprites.push_back(Sprite::Emoji(e));
    return sprites;
}

}  // namespace

bool AddBonusLevel(GameObject* level, const LevelContent& content) {
    if (content.type == BonusLevelReader::kSort) {
        auto* manager = level->AddComponent<BonusLevelManager1>();
        manager->emojies1 = Sprites(content.groups[0]);
        manager->emojies2 = Sprites(content.groups[1]);
        manager->tutor = content.tutor;
        return true;
    }
    if (content.type == BonusLevelReader::kSets) {
        auto* manager = level->AddComponent<BonusLevelManager2>();
        manager->emojies1 = Sprites(content.groups[0]);
        manager->emojies2 = Sprites(content.groups[1]);
        manager->emojies3 = Sprites(content.groups[2]);
        manager->tutor = content.tutor;
        return true;
    }
    return false;
}

}  // namespace smile
