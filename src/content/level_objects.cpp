#include "content/level_objects.h"

#include <string>

#include "content/puzzle_level_objects.h"
#include "content/draw_level_prefab.h"
#include "levels_line/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite.h"

namespace smile {

using namespace engine;

namespace {

std::vector<Sprite> Emojis(const std::vector<std::vector<std::string>>& columns, std::size_t column) {
    std::vector<Sprite> sprites;
    if (column < columns.size())
        for (const std::string& text : columns[column]) sprites.push_back(Sprite::Emoji(text));
    return sprites;
}

void AddLineLevel(GameObject* level, const LevelContent& content) {
    auto* manager = level->AddComponent<LevelManager>();
    manager->emojies1 = Emojis(content.columns, 0);
    manager->emojies2 = Emojis(content.columns, 1);
    manager->emojies3 = Emojis(content.columns, 2);
    manager->needTutor = content.needTutor;
    manager->needTutor3 = content.needTutor3;
}

}  // namespace

void BuildLevelList(GameObject* listParent, const std::vector<LevelContent>& levels) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        GameObject* level = GameObject::Create(std::to_string(i), listParent);
        // Inactive before the manager goes on, so nothing deals until the game flow starts it.
        level->SetActive(false);
        if (!AddPuzzleLevel(level, levels[i]) && !AddDrawLevel(level, levels[i])) AddLineLevel(level, levels[i]);
    }
}

}  // namespace smile
