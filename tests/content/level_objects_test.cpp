/*
 * Turns two content entries, one of pairs and one of triples, into level objects under a list and
 * checks what each carries. An object's name is its entry's index and it starts inactive. The
 * columns become sprite lists, and each tutorial flag must stay with its own level.
 */
#include <gtest/gtest.h>

#include "content/level_objects.h"
#include "levels_line/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

using namespace smile;
using engine::GameObject;
using engine::Sprite;

TEST(LevelObjects, OneInactiveLevelObjectPerContentEntry) {
    engine::World world;
    GameObject* list = GameObject::Create("levels");
    LevelContent pairs{.type = "LevelManager", .columns = {{"🐶", "🐝", "🔑"}, {"🦴", "🍯", "🔒"}}, .needTutor = true};
    LevelContent triples{.type = "LevelManager",
                         .columns = {{"🐄", "🐔", "🌾"}, {"🥛", "🥚", "🍞"}, {"🧀", "🍳", "🥪"}},
                         .needTutor3 = true};
    BuildLevelList(list, {pairs, triples});
    ASSERT_EQ(list->childCount(), 2);
    GameObject* second = list->FindChild("1");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->path(), "levels/1");
    EXPECT_FALSE(second->activeSelf());
    const auto* first = list->GetChild(0)->GetComponent<LevelManager>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->emojies2, (std::vector<Sprite>{Sprite::Emoji("🦴"), Sprite::Emoji("🍯"), Sprite::Emoji("🔒")}));
    // Two columns of content leave the third sprite list empty.
    EXPECT_TRUE(first->emojies3.empty());
    EXPECT_TRUE(first->needTutor);
    // Despite its name this is the second object's manager, read for its third column.
    const auto* third = second->GetComponent<LevelManager>();
    EXPECT_EQ(third->emojies3[1], Sprite::Emoji("🍳"));
    EXPECT_TRUE(third->needTutor3);
    EXPECT_FALSE(third->needTutor);
}
