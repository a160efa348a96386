/*
 * Turns the parsed content of one level into a manager component on its level object: the type
 * string picks the manager, and the emoji strings become the sprites in its fields. The content is
 * taken as already checked, so counts and answers are used here without a test of their own.
 */
#include "content/puzzle_level_objects.h"

#include <algorithm>

#include "content/constructor_field_prefab.h"
#include "content/memo_field_prefab.h"
#include "levels_other/constructor_level_manager.h"
#include "levels_other/half_level_manager.h"
#include "levels_other/memo_level_manager.h"
#include "levels_other/shadow_level_manager.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite.h"

namespace smile {

using namespace engine;

namespace {

// Drag pictures are canvas images: their world size is only their aspect.
std::vector<Sprite> Emojis(const std::vector<std::string>& texts, float worldSize = 1) {
    std::vector<Sprite> sprites;
    for (const std::string& text : texts) sprites.push_back(Sprite::Emoji(text, worldSize));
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
        // Both rectangles are x, y, width, height in fractions of the glyph, so they cover 0 to
        // 0.5 and 0.5 to 1 and meet in the middle. The three lists stay aligned: entry i of each
        // half list is cut from fullEmojis[i].
        manager->firstHalfs.push_back(full.Sub({0, 0, 0.5f, 1}));
        manager->lastHalfs.push_back(full.Sub({0.5f, 0, 0.5f, 1}));
    }
    manager->tutor = content.tutor;
}

void AddMemoLevel(GameObject* level, const LevelContent& content) {
    auto* manager = level->AddComponent<MemoLevelManager>();
    // Unlike the drag pictures, these get a real world size, shared with the memo field through
    // kMemoFaceSize.
    manager->emojies = Emojis(content.emojis, kMemoFaceSize);
    manager->tutor = content.tutor;
}

// The field's parts are "part0".."part5" in the order of the content's parts.
std::string PartName(const LevelContent& content, const std::string& emoji) {
    // The distance from the start is the part's number: the third emoji gives 2, hence "part2". An
    // emoji that is not in the list would give the list's size, "part6" for six parts, so the
    // answer must be one of the parts.
    const auto at = std::find(content.emojis.begin(), content.emojis.end(), emoji) - content.emojis.begin();
    return "part" + std::to_string(at);
}

void AddConstructorLevel(GameObject* level, const LevelContent& content) {
    auto* manager = level->AddComponent<ConstructorLevelManager>();
    manager->mainEmoji = Sprite::Emoji(content.target, kConstructorEmojiSize);
    manager->emojies = Emojis(content.emojis, kConstructorEmojiSize);
    // Reads two answers by index, so content.answer must hold at least two entries.
    manager->answer1 = PartName(content, content.answer[0]);
    manager->answer2 = PartName(content, content.answer[1]);
    manager->tutor = content.tutor;
}

}  // namespace

bool AddPuzzleLevel(GameObject* level, const LevelContent& content) {
    if (content.type == "ShadowLevelManager") {
        AddShadowLevel(level, content);
    } else if (content.type == "HalfLevelManager") {
        AddHalfLevel(level, content);
    } else if (content.type == "MemoLevelManager") {
        AddMemoLevel(level, content);
    } else if (content.type == "ConstructorLevelManager") {
        AddConstructorLevel(level, content);
    } else {
        // The level object is still untouched here, so the caller can try another kind of level on
        // it.
        return false;
    }
    return true;
}

}  // namespace smile
