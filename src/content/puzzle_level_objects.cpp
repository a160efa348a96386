#include "content/puzzle_level_objects.h"

#include "levels_other/half_level_manager.h"
#include "levels_other/shadow_level_manager.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite.h"

namespace smile {

using namespace engine;

namespace {

// Drag pictures are canvas images: their world size is only their aspect.
std::vector<Sprite> Emojis(const std::vector<std::string>& texts) {
    std::vector<Sprite> sprites;
    for (const std::string& text : texts) sprites.push_back(Sprite::Emoji(text));
    return sprites;
}

void AddShadowLevel(GameObject* level, const LevelContent& content) {
    auto* manager = level->AddComponent<ShadowLevelManager>();
    manager->emojies = Emojis(content.emojis);
    manager->tutor = content.tutor;
}

// The halves are the left and right sub-rectangles of the same glyph.
void AddHalfLevel(GameObject* level, const LevelContent& content) {
    auto* manager = level->AddComponent<HalfLevelManager>();
    manager->fullEmojis = Emojis(content.emojis);
    for (const Sprite& full : manager->fullEmojis) {
        manager->firstHalfs.push_back(full.Sub({0, 0, 0.5f, 1}));
        manager->lastHalfs.push_back(full.Sub({0.5f, 0, 0.5f, 1}));
    }
    manager->tutor = content.tutor;
}

}  // namespace

bool AddPuzzleLevel(GameObject* level, const LevelContent& content) {
    if (content.type == "ShadowLevelManager") {
        AddShadowLevel(level, content);
    } else if (content.type == "HalfLevelManager") {
        AddHalfLevel(level, content);
    } else {
        return false;
    }
    return true;
}

}  // namespace smile
