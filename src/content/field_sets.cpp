#include "content/field_sets.h"

#include <cmath>
#include <string>

#include "content/palette.h"
#include "levels_line/line_level.h"
#include "platform/core/game_object.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace smile {

using namespace engine;

namespace {

// A portrait play area of about 6.5 world units across, a little above the centre: the
// level label above needs less room than the hint and skip buttons below.
constexpr float kFieldCentreY = 0.1f;
constexpr float kPlateSize = 1.7f;
constexpr float kMarkerSize = 1.95f;
constexpr Vector2 kShadowOffset{0, -0.08f};
// The faint round board under the circle levels.
constexpr float kBoardSize = 7.0f;
constexpr float kPi = 3.14159265f;

float ColumnX(int column, int columns) {
    constexpr float kTwoColumnX[] = {-2.2f, 2.2f};
    constexpr float kThreeColumnX[] = {-2.4f, 0.f, 2.4f};
    return columns == 2 ? kTwoColumnX[column] : kThreeColumnX[column];
}

// Fewer rows stand further apart, so every set fills about the same height.
float RowY(int row, int rows) {
    const float spacing = rows == 3 ? 2.4f : rows == 4 ? 2.2f : 2.0f;
    return kFieldCentreY + (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * spacing;
}

SpriteRenderer* AddSprite(GameObject* obj, const Sprite& sprite, Color color, int order) {
    auto* renderer = obj->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->color = color;
    renderer->sortingOrder = order;  // lines draw at -4: under the ring and plate, over the shadow
    return renderer;
}

void BuildSlot(GameObject* set, char column, int row, Vector2 at) {
    GameObject* slot = GameObject::Create(LineLevel::SlotName(column, row), set);
    slot->tag = "Smile";
    slot->transform()->SetLocalPosition({at.x, at.y, 0});
    AddSprite(slot, Sprite{}, Color::white(), 0);
    slot->AddComponent<CircleCollider2D>()->radius = kPlateSize / 2;

    GameObject* marker = GameObject::Create("marker", slot);
    Sprite ring = Sprite::Shape(ShapeKind::Ring, {kMarkerSize, kMarkerSize});
    ring.thickness = 0.14f;
    AddSprite(marker, ring, palette::orange, -3);
    marker->SetActive(false);

    GameObject* plate = GameObject::Create("plate", slot);
    AddSprite(plate, Sprite::Shape(ShapeKind::Circle, {kPlateSize, kPlateSize}), palette::plate, -2);

    GameObject* shadow = GameObject::Create("shadow", slot);
    shadow->transform()->SetLocalPosition({kShadowOffset.x, kShadowOffset.y, 0});
    AddSprite(shadow, Sprite::Shape(ShapeKind::Circle, {kPlateSize, kPlateSize}), palette::shadow, -5);
}

void BuildSet(GameObject* fieldsParent, int pairs, int columns) {
    // "Set3_3", "Set4_4_4": the rows once per column.
    std::string name = "Set";
    for (int c = 0; c < columns; ++c) {
        if (c > 0) name += '_';
        name += std::to_string(pairs);
    }
    GameObject* set = GameObject::Create(name, fieldsParent);
    constexpr char kColumnLetters[] = {'f', 's', 't'};
    for (int c = 0; c < columns; ++c)
        for (int row = 0; row < pairs; ++row)
            BuildSlot(set, kColumnLetters[c], row, {ColumnX(c, columns), RowY(row, pairs)});
    set->SetActive(false);
}

// The circle levels: first- and second-column emojis take turns round "Point_Circle",
// from the top clockwise. Twelve plates keep their spacing on a phone only smaller, so the
// set is scaled down; the emoji, rings and colliders scale with it.
constexpr Vector2 kCircleCentre{0, -0.5f};

void BuildCircleSet(GameObject* fieldsParent, const char* name, int pairs, float radius, float scale) {
    GameObject* set = GameObject::Create(name, fieldsParent);
    set->transform()->SetLocalPosition({kCircleCentre.x, kCircleCentre.y, 0});
    set->transform()->SetLocalScale({scale, scale, 1});
    const int slots = 2 * pairs;
    for (int k = 0; k < slots; ++k) {
        const float angle = kPi / 2 - 2 * kPi * static_cast<float>(k) / static_cast<float>(slots);
        const Vector2 at{std::cos(angle) * radius / scale, std::sin(angle) * radius / scale};
        BuildSlot(set, k % 2 == 0 ? 'f' : 's', k / 2, at);
    }
    set->SetActive(false);
}

void BuildCircleBoard(GameObject* fieldsParent) {
    GameObject* centre = GameObject::Create("Point_Circle", fieldsParent);
    centre->transform()->SetLocalPosition({kCircleCentre.x, kCircleCentre.y, 0});
    GameObject* square = GameObject::Create("Square", fieldsParent);
    square->transform()->SetLocalPosition({kCircleCentre.x, kCircleCentre.y, 0});
    AddSprite(square, Sprite::Shape(ShapeKind::Circle, {kBoardSize, kBoardSize}), palette::board, -8);
    square->SetActive(false);
}

// The painting level: six rows in two columns, a little tighter than the pair sets.
void BuildPaintingSet(GameObject* fieldsParent) {
    constexpr float kScale = 0.8f, kColumnX = 2.0f, kRowSpacing = 1.62f, kCentreY = -0.3f;
    constexpr int kRows = 6;
    GameObject* set = GameObject::Create("Set_Painting", fieldsParent);
    set->transform()->SetLocalPosition({0, kCentreY, 0});
    set->transform()->SetLocalScale({kScale, kScale, 1});
    for (int row = 0; row < kRows; ++row) {
        const float y = (static_cast<float>(kRows - 1) / 2 - static_cast<float>(row)) * kRowSpacing / kScale;
        BuildSlot(set, 'f', row, {-kColumnX / kScale, y});
        BuildSlot(set, 's', row, {kColumnX / kScale, y});
    }
    set->SetActive(false);
}

// The encircle level: three rows in two columns, where the tutorial loops run, and the
// centre between them where a caught pair shows what it makes.
void BuildEncircleSet(GameObject* fieldsParent) {
    constexpr float kScale = 0.85f, kColumnX = 1.85f;
    constexpr float kRowY[] = {0.7f, -1.15f, -3.35f};
    GameObject* set = GameObject::Create("Set_Painting_Encircle", fieldsParent);
    set->transform()->SetLocalScale({kScale, kScale, 1});
    for (int row = 0; row < 3; ++row) {
        BuildSlot(set, 'f', row, {-kColumnX / kScale, kRowY[row] / kScale});
        BuildSlot(set, 's', row, {kColumnX / kScale, kRowY[row] / kScale});
    }
    set->SetActive(false);
    GameObject* centre = GameObject::Create("Point_Painting_Encircle", fieldsParent);
    centre->transform()->SetLocalPosition({0, kRowY[1], 0});
    GameObject* image = GameObject::Create("image", centre);
    AddSprite(image, Sprite{}, Color::white(), 2);
    image->SetActive(false);
}

}  // namespace

void BuildFieldSets(GameObject* fieldsParent) {
    for (int columns = 2; columns <= 3; ++columns)
        for (int pairs = 3; pairs <= 5; ++pairs) BuildSet(fieldsParent, pairs, columns);
    BuildCircleSet(fieldsParent, "Set_Circle3_3", 3, 2.4f, 1.f);
    BuildCircleSet(fieldsParent, "Set_Circle6_6", 6, 2.75f, 0.72f);
    BuildCircleBoard(fieldsParent);
    BuildPaintingSet(fieldsParent);
    BuildEncircleSet(fieldsParent);
}

}  // namespace smile
