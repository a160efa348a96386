#include "content/draw_level_prefab.h"

#include "content/draw_level_picture.h"
#include "content/draw_level_reader.h"
#include "content/level_content.h"
#include "levels_other/draw_script.h"
#include "platform/core/game_object.h"

namespace smile {

using namespace engine;

namespace {

// The picture sits where the line levels' field does, a little below the centre.
constexpr Vector3 kPictureCentre{0, -0.5f, 0};

}  // namespace

bool AddDrawLevel(GameObject* level, const LevelContent& content) {
    if (content.type != DrawLevelReader::kType || !content.drawing) return false;
    level->transform()->SetLocalPosition(kPictureCentre);
    level->AddComponent<DrawLevelPicture>()->picture = content.drawing;
    level->AddComponent<DrawScript>()->tutor = content.tutor;
    return true;
}

}  // namespace smile
