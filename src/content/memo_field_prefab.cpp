/*
 * Builds the hidden field of six cards, three across and two down. Each card is a stack of world
 * sprites whose sorting orders decide what covers what: shadow -1, white card 0, face 1, back 2,
 * star 3. The back therefore covers the face for as long as it shows.
 */
#include "content/memo_field_prefab.h"

#include <string>

#include "content/palette.h"
#include "content/ui_kit.h"
#include "content/world_sprite.h"
#include "levels_other/memo_level_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"

namespace smile {

using namespace engine;

namespace {

// Card sizes before the card's own scale (1.7): about 2 × 2.5 world units on screen.
constexpr Vector2 kCardSize{1.2f, 1.5f};
constexpr float kColumnX[] = {-2.3f, 0.f, 2.3f};
constexpr float kRowY[] = {1.2f, -1.8f};

void BuildCard(GameObject* field, int i, Vector2 at) {
    GameObject* card = GameObject::Create("card" + std::to_string(i), field);
    card->tag = "Smile";
    card->transform()->SetLocalPosition({at.x, at.y, 0});
    card->transform()->SetLocalScale(MemoLevelManager::kCardScale);
    // The face has no picture yet, so its renderer stays off until one is dealt.
    AddWorldSprite(card, Sprite{}, Color::white(), 1)->SetEnabled(false);
    card->AddComponent<BoxCollider>()->size = {kCardSize.x, kCardSize.y, 0};

    // The plate has to be created before the back, because the two are known by their child index.
    GameObject* plate = GameObject::Create("plate", card);
    AddWorldSprite(plate, Sprite::Shape(ShapeKind::RoundedRect, kCardSize, 0.16f), palette::plate, 0);
    GameObject* shade = GameObject::Create("shadow", plate);
    shade->transform()->SetLocalPosition({0, -0.05f, 0});
    AddWorldSprite(shade, Sprite::Shape(ShapeKind::RoundedRect, kCardSize, 0.16f), palette::shadow, -1);

    GameObject* back = GameObject::Create("back", card);
    AddWorldSprite(back, ui::CardBackSprite({kCardSize.x * 0.9f, kCardSize.y * 0.92f}), palette::blue, 2);
    GameObject* star = GameObject::Create("star", back);
    AddWorldSprite(star, Sprite::Shape(ShapeKind::Star, {0.55f, 0.55f}), Color(1, 1, 1, 0.55f), 3);
}

}  // namespace

void BuildMemoField(GameObject* fieldsParent) {
    GameObject* field = GameObject::Create(MemoLevelManager::kFieldName, fieldsParent);
    // Card 4 takes column 4 % 3 = 1 and row 4 / 3 = 1, which puts it at (0, -1.8).
    for (int i = 0; i < 6; ++i) BuildCard(field, i, {kColumnX[i % 3], kRowY[i / 3]});
    field->SetActive(false);
}

}  // namespace smile
