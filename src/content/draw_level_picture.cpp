/*
 * Turns a loaded DrawPicture into child objects of a level, stacked by sorting order from the
 * card's shadow at -2 up to the details at 3. Build fetches the picture from its PendingPicture
 * and AddPicture lays out the layers, with the regions between the paper and the ink lines. Only
 * the regions get a tag and a collider; the other layers are just drawn.
 */
#include "content/draw_level_picture.h"

#include <string>

#include "content/content_error.h"
#include "content/palette.h"
#include "platform/core/game_object.h"
#include "platform/core/join_text.h"
#include "platform/core/log.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/render/sprite_renderer.h"

namespace smile {

namespace {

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

// The outline is relative to the region's centre, so the object has to sit at region.position for
// the collider to match the paint.
void AddRegion(GameObject* level, const DrawPicture::Region& region, int index) {
    GameObject* g = GameObject::Create(JoinText("region", std::to_string(index)), level);
    g->tag = "Smile";
    g->transform()->SetLocalPosition({region.position.x, region.position.y, 0});
    auto* paint = g->AddComponent<SpriteRenderer>();
    paint->sprite = Sprite::Picture(region.sprite, region.size);
    paint->sortingOrder = 1;
    paint->SetEnabled(false);
    g->AddComponent<PolygonCollider2D>()->points = region.outline;
}

void AddPicture(GameObject* level, const DrawPicture& picture) {
    // The margin goes on both sides: a picture 4 × 3 units large gets a card of 4.7 × 3.7.
    const Vector2 card = picture.size + Vector2{kCardMargin, kCardMargin} * 2;
    Decoration(level, "cardShadow", Sprite::Shape(ShapeKind::RoundedRect, card, 0.08f), palette::shadow, -2)
        ->transform()->SetLocalPosition({kCardShadowOffset.x, kCardShadowOffset.y, 0});
    Decoration(level, "card", Sprite::Shape(ShapeKind::RoundedRect, card, 0.08f), palette::plate, -1);
    Decoration(level, "paper", Sprite::Picture(picture.paper, picture.size), Color::white(), 0);
    for (std::size_t i = 0; i < picture.regions.size(); ++i) AddRegion(level, picture.regions[i], static_cast<int>(i));
    Decoration(level, "lines", Sprite::Picture(picture.lines, picture.size), Color::white(), 2);
    if (!picture.decor.empty()) Decoration(level, "decor", Sprite::Picture(picture.decor, picture.size), Color::white(), 3);
}

}  // namespace

void DrawLevelPicture::Build() {
    // Without a picture built_ stays false, so a later call can still build the level. Once there
    // is one, the flag is set before the work, so a failed picture is neither tried nor logged
    // again.
    if (built_ || !picture) return;
    built_ = true;
    try {
        AddPicture(gameObject(), *picture->Get());
    } catch (const ContentError& e) {
        Log::Error(JoinText("cannot draw the level's picture: ", e.what()));
    }
}

}  // namespace smile
