/*
 * Builds the six field sets under one root and checks the grid each of them forms. A slot is found
 * by its column letter and row digit, and its first child is the hidden ring marker. Columns must
 * move right and rows must move down, with each column sharing one x and staying within the play
 * area's width.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/field_sets.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/sprite_renderer.h"

using namespace engine;

TEST(FieldSets, EverySetHoldsItsSlotsLeftToRight) {
    World world;
    GameObject* fields = GameObject::Create("fields");
    smile::BuildFieldSets(fields);
    struct Case {
        const char* name;
        int pairs, columns;
    };
    for (Case c : {Case{"Set3_3", 3, 2}, Case{"Set4_4", 4, 2}, Case{"Set5_5", 5, 2}, Case{"Set3_3_3", 3, 3},
                   Case{"Set4_4_4", 4, 3}, Case{"Set5_5_5", 5, 3}}) {
        SCOPED_TRACE(c.name);
        GameObject* set = fields->FindChild(c.name);
        ASSERT_NE(set, nullptr);
        EXPECT_FALSE(set->activeSelf());  // a level activates the one it needs
        // The slots are the set's only direct children, pairs times columns: 4 * 3 = 12 for
        // Set4_4_4.
        EXPECT_EQ(set->childCount(), c.pairs * c.columns);
        // Starts far to the left so that the first column passes the comparison; previousY starts
        // high for the same reason.
        float previousColumnX = -100;
        for (int col = 0; col < c.columns; ++col) {
            const char letter = "fst"[col];
            float columnX = 0;
            float previousY = 100;
            for (int row = 0; row < c.pairs; ++row) {
                // Column 1, row 2 gives "s2". One digit is enough because no set has more than
                // five rows.
                GameObject* slot = set->FindChild(std::string{letter, static_cast<char>('0' + row)});
                ASSERT_NE(slot, nullptr) << letter << row;
                EXPECT_EQ(slot->tag, "Smile");
                ASSERT_NE(slot->GetComponent<SpriteRenderer>(), nullptr);
                const auto* collider = slot->GetComponent<CircleCollider2D>();
                ASSERT_NE(collider, nullptr);
                GameObject* marker = slot->GetChild(0);
                EXPECT_FALSE(marker->activeSelf());
                EXPECT_EQ(marker->GetComponent<SpriteRenderer>()->sprite.shape, ShapeKind::Ring);
                const Vector3 p = slot->transform()->position();
                if (row == 0) columnX = p.x;
                EXPECT_FLOAT_EQ(p.x, columnX);
                EXPECT_LT(p.y, previousY);
                previousY = p.y;
                // Inside a portrait play area of 6.5 world units.
                EXPECT_LE(std::abs(p.x) + collider->radius, 3.25f + 1e-4f);
            }
            EXPECT_GT(columnX, previousColumnX);
            previousColumnX = columnX;
        }
    }
}
