#include "content/draw_level_prefab.h"

#include <string>

#include "content/draw_level_reader.h"
#include "content/level_content.h"
#include "content/palette.h"
#include "levels_other/draw_script.h"
#include "platform/core/game_object.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/render/sprite_renderer.h"

namespace smile {

using namespace engine;

namespace {

// The picture sits where the line levels' field does, a little below the centre.
constexpr Vector3 kPictureCentre{0, -0.5f, 0};
constexpr float kCardMargin = 0.35f;
constexpr Vector2 kCardShadowOffset{0, -0.1f};

SpriteRenderer* Decoration(GameObject* level, const std::string& name, const Sprite& sprite, Color color, int order) {
    GameObject* g = GameObject::Create(name, level);
    auto* renderer = g->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->color = color;
    renderer->sortingOrder = order;
    return renderer;
}

void AddRegion(GameObject* level, const DrawPicture::Region& region, int index) {
    GameObject* g = GameObject::Create("region" + std::to_string(index), level);
    g->tag = "Smile";
    g->transform()->SetLocalPosition({region.position.x, region.position.y, 0});
    auto* paint = g->AddComponent<SpriteRenderer>();
    paint->sprite = Sprite::Picture(region.sprite, region.size);
    paint->sortingOrder = 1;
    // Only the renderer is off; the object and its collider stay active, so a region can be hit
    // while its paint is hidden.
    paint->SetEnabled(false);
    // The outline is measured from the region's centre, like the sprite, so the object's position
    // places both.
    g->AddComponent<PolygonCollider2D>()->points = region.outline;
}

}  // namespace

bool AddDrawLevel(GameObject* level, const LevelContent& content) {
    // Both checks come before the level is touched, so a false result leaves it as it was.
    if (content.type != DrawLevelReader::kType || !content.drawing) return false;
    const DrawPicture& picture = *content.drawing;
    level->transform()->SetLocalPosition(kPictureCentre);
    // The margin counts on both sides: a 6.6 × 4 picture gets a 7.3 × 4.7 card.
    const Vector2 card = picture.size + Vector2{kCardMargin, kCardMargin} * 2;
    Decoration(level, "cardShadow", Sprite::Shape(ShapeKind::RoundedRect, card, 0.08f), palette::shadow, -2)
        ->transform()->SetLocalPosition({kCardShadowOffset.x, kCardShadowOffset.y, 0});
    Decoration(level, "card", Sprite::Shape(ShapeKind::RoundedRect, card, 0.08f), palette::plate, -1);
    Decoration(level, "paper", Sprite::Picture(picture.paper, picture.size), Color::white(), 0);
    for (std::size_t i = 0; i < picture.regions.size(); ++i) AddRegion(level, picture.regions[i], static_cast<int>(i));
    Decoration(level, "lines", Sprite::Picture(picture.lines, picture.size), Color::white(), 2);
    if (!picture.decor.empty()) Decoration(level, "decor", Sprite::Picture(picture.decor, picture.size), Color::white(), 3);
    level->AddComponent<DrawScript>()->tutor = content.tutor;
    return true;
}

}  // namespace smile
