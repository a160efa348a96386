#include "platform/render/sprite_renderer.h"

#include <algorithm>

#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/render_device.h"

namespace engine {

namespace {

// Local corners of the quad in the device's order (top-left, top-right, bottom-right,
// bottom-left); a flip mirrors them about the pivot, carrying the picture with them.
void LocalCorners(const SpriteRenderer& r, Vector3 out[4]) {
    const Vector2 size = r.sprite.size;
    float left = -r.pivot.x * size.x, right = (1 - r.pivot.x) * size.x;
    float bottom = -r.pivot.y * size.y, top = (1 - r.pivot.y) * size.y;
    if (r.flipX) {
        left = -left;
        right = -right;
    }
    if (r.flipY) {
        bottom = -bottom;
        top = -top;
    }
    out[0] = {left, top, 0};
    out[1] = {right, top, 0};
    out[2] = {right, bottom, 0};
    out[3] = {left, bottom, 0};
}

}  // namespace

Vector2 SpriteRenderer::worldSize() const {
    const Vector3 s = transform()->lossyScale();
    return {sprite.size.x * std::abs(s.x), sprite.size.y * std::abs(s.y)};
}

Vector3 SpriteRenderer::boundsCenter() const {
    const Vector2 size = sprite.size;
    return transform()->TransformPoint({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0});
}

float SpriteRenderer::boundsExtent() const { return worldSize().magnitude() * 0.5f; }

void SpriteRenderer::PrepareAhead(RenderDevice& device, float pixelsPerUnit) const {
    if (!sprite.empty()) device.Prepare(sprite, DrawnPixels(sprite, pixelsPerUnit));
}

float SpriteRenderer::DrawnPixels(const Sprite& shown, float pixelsPerUnit) const {
    const Vector3 s = transform()->lossyScale();
    return pixelsPerUnit * std::max(shown.size.x * std::abs(s.x) / std::max(shown.uv.width, 1e-3f),
                                    shown.size.y * std::abs(s.y) / std::max(shown.uv.height, 1e-3f));
}

void SpriteRenderer::Draw(RenderDevice& device, const Camera& camera) const {
    if (sprite.empty() || color.a <= 0) return;
    Vector3 local[4];
    LocalCorners(*this, local);
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    const Camera::View view = camera.view();
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = view.ToDevice(toWorld.MultiplyPoint(local[i]));
    // How big the whole picture (not just its uv crop) appears on screen.
    const float across = Vector2::Distance(corners[0], corners[1]) / std::max(sprite.uv.width, 1e-3f);
    const float down = Vector2::Distance(corners[0], corners[3]) / std::max(sprite.uv.height, 1e-3f);
    const Texture* texture = device.SpriteTextureAt(sprite, std::max(across, down));
    if (!texture) return;
    // Sprite uv runs from the bottom-left, the device's from the top-left.
    const Rect uv{sprite.uv.x, 1 - sprite.uv.y - sprite.uv.height, sprite.uv.width, sprite.uv.height};
    device.DrawQuad(texture, corners, uv, color);
}

}  // namespace engine
