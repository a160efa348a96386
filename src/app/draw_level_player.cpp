/*
 * Chooses where to tap on a picture made of polygon regions. Next goes through the level object's
 * children that have a polygon collider, finds points inside each and keeps a random one, filed by
 * whether the region is painted. Points stay in world space until the main camera, which must
 * exist, turns the chosen one into a screen point.
 */
#include "app/draw_level_player.h"

#include <vector>

#include "levels_other/draw_script.h"
#include "platform/core/game_object.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace smile {

using namespace engine;

namespace {

// Grids over each region's box, coarse first, to find points inside it.
constexpr int kSampleGrids[] = {9, 33};

Vector2 Screen(Vector3 world) { return Vector2(Camera::main()->WorldToScreenPoint(world)); }

// Points of the region's own shape, in world space.
std::vector<Vector3> Inside(const GameObject& region) {
    const auto* paint = region.GetComponent<SpriteRenderer>();
    const auto* collider = region.GetComponent<PolygonCollider2D>();
    const Shape2D shape = Shape2D::Polygon(collider->points);
    const Vector2 half = paint->sprite.size / 2;
    std::vector<Vector3> points;
    for (const int n : kSampleGrids) {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                // Samples the centre of each grid cell, so none lies on the box's edge: with n = 9
                // and half.x = 1, x runs from about -0.89 to 0.89.
                const Vector2 p{-half.x + half.x * 2 * (i + 0.5f) / n, -half.y + half.y * 2 * (j + 0.5f) / n};
                if (shape.Contains(p)) points.push_back(region.transform()->TransformPoint({p.x, p.y, 0}));
            }
        // The 33 by 33 grid runs only if the 9 by 9 one found nothing, as can happen with a thin
        // region.
        if (!points.empty()) break;
    }
    return points;
}

// A disabled collider marks a painted region. The collider must exist, which Next checks first.
bool Painted(const GameObject& region) { return !region.GetComponent<PolygonCollider2D>()->enabled(); }

// The list must not be empty, or size() - 1 would wrap round to a huge index.
Vector3 Pick(const std::vector<Vector3>& points, std::mt19937& rng) {
    return points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(rng)];
}

}  // namespace

bool DrawLevelPlayer::Ended() const { return level_.cnt <= 0; }

std::string DrawLevelPlayer::Signature() const { return "to paint " + std::to_string(level_.cnt); }

std::optional<ILevelPlayer::Move> DrawLevelPlayer::Next(bool mistake, std::mt19937& rng) {
    std::vector<Vector3> open, painted;
    for (const auto& child : level_.gameObject()->children()) {
        if (!child->GetComponent<PolygonCollider2D>()) continue;
        std::vector<Vector3> inside = Inside(*child);
        if (inside.empty()) continue;
        (Painted(*child) ? painted : open).push_back(Pick(inside, rng));
    }
    // With no open region left there is no move, not even a mistake.
    if (open.empty()) return std::nullopt;
    if (!mistake) return Move{false, Screen(Pick(open, rng)), {}};
    if (!painted.empty()) return Move{false, Screen(Pick(painted, rng)), {}};
    // The card's corner, outside the picture.
    const GameObject* card = level_.gameObject()->FindChild("card");
    // Pulled in by 0.12 on both axes to stay on the card: a 4 by 6 card gives the local point
    // (1.88, -2.88).
    const Vector2 half = card->GetComponent<SpriteRenderer>()->sprite.size / 2 - Vector2{0.12f, 0.12f};
    return Move{false, Screen(card->transform()->TransformPoint({half.x, -half.y, 0})), {}};
}

}  // namespace smile
