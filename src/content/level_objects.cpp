/*
 * Gives each entry of a level list an inactive child object and puts one level manager on it. The
 * puzzle, draw and bonus builders are asked first; what they turn down becomes a line level here.
 * Circle, painting and encircle levels also get the scene's finger, and the line managers receive
 * their emoji sprites column by column.
 */
#include "content/level_objects.h"

#include <string>

#include "content/puzzle_level_objects.h"
#include "content/bonus_level_objects.h"
#include "content/draw_level_prefab.h"
#include "levels_line/finger_line.h"
#include "levels_line/level_manager.h"
#include "levels_line/level_manager_circle.h"
#include "levels_line/level_manager_painting.h"
#include "levels_line/level_manager_painting_encircle.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite.h"

namespace smile {

using namespace engine;

namespace {

// A column that the content lacks gives an empty list, so a level with two columns leaves its
// third set empty.
std::vector<Sprite> Emojis(const std::vector<std::vector<std::string>>& columns, std::size_t column) {
    std::vector<Sprite> sprites;
    if (column >= columns.size()) return sprites;
    sprites.reserve(columns[column].size());
    for (const std::string& text : columns[column]) sprites.push_back(Sprite::Emoji(text));
    return sprites;
}

// The circle, painting and encircle levels share the scene's walking finger.
FreeJoinLevel* AddFreeJoinLevel(GameObject* level, const LevelContent& content) {
    FreeJoinLevel* manager = nullptr;
    if (content.type == "LevelManagerCircle") manager = level->AddComponent<LevelManagerCircle>();
    if (content.type == "LevelManagerPainting") manager = level->AddComponent<LevelManagerPainting>();
    if (content.type == "LevelManagerPaintingEncircle") manager = level->AddComponent<LevelManagerPaintingEncircle>();
    if (!manager) return nullptr;
    // From the level up past its list to the object that holds "fingerLine"; without that parent
    // or child, fingerLine is left unset here.
    const GameObject* root = level->parent()->parent();
    if (GameObject* finger = root ? root->FindChild("fingerLine") : nullptr)
        manager->fingerLine = finger->GetComponent<FingerLine>();
    return manager;
}

// Every type that AddFreeJoinLevel does not know ends up as a LevelManager, and only that one
// takes the tutorial flags.
void AddLineLevel(GameObject* level, const LevelContent& content) {
    LineLevel* manager = AddFreeJoinLevel(level, content);
    if (!manager) {
        auto* pairs = level->AddComponent<LevelManager>();
        pairs->needTutor = content.needTutor;
        pairs->needTutor3 = content.needTutor3;
        manager = pairs;
    }
    manager->emojies1 = Emojis(content.columns, 0);
    manager->emojies2 = Emojis(content.columns, 1);
    manager->emojies3 = Emojis(content.columns, 2);
}

}  // namespace

void BuildLevelList(GameObject* listParent, const std::vector<LevelContent>& levels) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        GameObject* level = GameObject::Create(std::to_string(i), listParent);
        // Inactive before the manager goes on, so nothing deals until the game flow starts it.
        level->SetActive(false);
        // The order matters: the first builder to return true ends the chain, so a level gets one
        // kind of manager.
        if (!AddPuzzleLevel(level, levels[i]) && !AddDrawLevel(level, levels[i]) && !AddBonusLevel(level, levels[i]))
            AddLineLevel(level, levels[i]);
    }
}

}  // namespace smile
