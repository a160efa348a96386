/*
 * Builds the hidden field of the constructor levels from world sprites: a large target and a grid
 * of six parts, each with an emoji sprite that starts empty over a plate and its shadow. The field
 * name, the target name and the part scale come from ConstructorLevelManager.
 */
#include "content/constructor_field_prefab.h"

#include <string>

#include "content/palette.h"
#include "content/ui_kit.h"
#include "content/world_sprite.h"
#include "levels_other/constructor_level_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"

namespace smile {

using namespace engine;

namespace {

// Sizes before the part's own scale (1.7).
constexpr float kPlateSize = 1.05f, kRingSize = 1.2f;
constexpr float kColumnX[] = {-2.3f, 0.f, 2.3f};
constexpr float kRowY[] = {-1.1f, -3.5f};
constexpr Vector2 kMainAt{0, 2.4f};
constexpr float kMainScale = 2.6f;

// The plate at -2 and the shadow at -4 leave -3 free for the selection ring, which at 1.2 against
// 1.05 shows as a rim around the plate.
void AddPlate(GameObject* owner, float size) {
    GameObject* plate = GameObject::Create("plate", owner);
    AddWorldSprite(plate, Sprite::Shape(ShapeKind::Circle, {size, size}), palette::plate, -2);
    GameObject* shade = GameObject::Create("shadow", owner);
    shade->transform()->SetLocalPosition({0, -0.05f, 0});
    AddWorldSprite(shade, Sprite::Shape(ShapeKind::Circle, {size, size}), palette::shadow, -4);
}

void BuildPart(GameObject* field, int k, Vector2 at) {
    GameObject* part = GameObject::Create("part" + std::to_string(k), field);
    part->tag = "Smile";
    part->transform()->SetLocalPosition({at.x, at.y, 0});
    part->transform()->SetLocalScale(ConstructorLevelManager::kPartScale);
    AddWorldSprite(part, Sprite{}, Color::white(), 0);
    // The size is local, so the part's scale enlarges it: 1.05 times 1.7 is about 1.79 in the
    // field's units.
    part->AddComponent<BoxCollider>()->size = {kPlateSize, kPlateSize, 0};

    // Create the ring first, the cross second and the plate last, since creation order gives the
    // two marks their child indexes.
    GameObject* ring = GameObject::Create("selected", part);
    Sprite ringSprite = Sprite::Shape(ShapeKind::Ring, {kRingSize, kRingSize});
    ringSprite.thickness = 0.14f;
    AddWorldSprite(ring, ringSprite, palette::orange, -3);
    ring->SetActive(false);
    GameObject* wrong = GameObject::Create("wrong", part);
    wrong->transform()->SetLocalPosition({0.32f, 0.32f, 0});
    Sprite cross = ui::CrossSprite();
    cross.size = {0.45f, 0.45f};
    AddWorldSprite(wrong, cross, Color::white(), 2);
    wrong->SetActive(false);
    AddPlate(part, kPlateSize);
}

void BuildMain(GameObject* field) {
    GameObject* main = GameObject::Create(ConstructorLevelManager::kMainName, field);
    main->transform()->SetLocalPosition({kMainAt.x, kMainAt.y, 0});
    main->transform()->SetLocalScale({kMainScale, kMainScale, 1});
    AddWorldSprite(main, Sprite{}, Color::white(), 0);
    AddPlate(main, kPlateSize);
}

}  // namespace

void BuildConstructorField(GameObject* fieldsParent) {
    GameObject* field = GameObject::Create(ConstructorLevelManager::kFieldName, fieldsParent);
    BuildMain(field);
    // The remainder picks the column and the quotient the row: part4 gets column 1 and row 1, so
    // it stands at x 0, y -3.5.
    for (int k = 0; k < 6; ++k) BuildPart(field, k, {kColumnX[k % 3], kRowY[k / 3]});
    field->SetActive(false);
}

}  // namespace smile
