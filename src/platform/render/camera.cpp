/*
 * Converts points between world, viewport, screen and clip space for an orthographic camera, and
 * keeps the list of enabled cameras. The conversions build on view(), which reads the transform
 * and screen size afresh, and the screen versions go through the viewport ones. The list holds raw
 * pointers, added in OnEnable and erased in OnDisable, so a camera must be disabled before it is
 * destroyed.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/screen.h"

namespace engine {

namespace {

std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

Vector3 Column(const Matrix4x4& m, int c) { return {m.at(0, c), m.at(1, c), m.at(2, c)}; }

}  // namespace

Vector2 Camera::View::ToDevice(Vector3 world) const {
    const Vector3 d = world - position;
    const float sx = pixels.x + (Vector3::Dot(d, right) / halfWidth + 1) * 0.5f * pixels.width;
    const float sy = pixels.y + (Vector3::Dot(d, up) / halfHeight + 1) * 0.5f * pixels.height;
    // Flips y to a top-left origin: on a screen 600 high, 100 from the bottom becomes 500 from the
    // top.
    return {sx, static_cast<float>(Screen::height()) - sy};
}

bool Camera::View::Sees(Vector3 world, float radius, float nearClip, float farClip) const {
    const Vector3 d = world - position;
    // Each axis is tested alone with the radius as margin, so a sphere just past a corner may
    // still pass.
    const float z = Vector3::Dot(d, forward);
    return std::abs(Vector3::Dot(d, right)) <= halfWidth + radius &&
           std::abs(Vector3::Dot(d, up)) <= halfHeight + radius && z + radius >= nearClip &&
           z - radius <= farClip;
}

Camera::View Camera::view() const {
    const Matrix4x4 m = transform()->localToWorldMatrix();
    View v;
    v.position = Column(m, 3);
    // Normalizing drops the object's scale, leaving the view's extent to orthographicSize and the
    // aspect.
    v.right = Column(m, 0).normalized();
    v.up = Column(m, 1).normalized();
    v.forward = Column(m, 2).normalized();
    v.halfHeight = orthographicSize;
    v.halfWidth = orthographicSize * aspect();
    v.pixels = pixelRect();
    return v;
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // An empty viewport falls back to 1 to avoid dividing by zero.
    return r.height > 0 ? r.width / r.height : 1.f;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 p) const {
    const View v = view();
    // Maps 0..1 to -1..1 before scaling: with halfWidth 10, p.x = 0.75 lands 5 units right of
    // centre.
    return v.position + v.right * ((p.x * 2 - 1) * v.halfWidth) + v.up * ((p.y * 2 - 1) * v.halfHeight) +
           v.forward * p.z;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const View v = view();
    const Vector3 d = world - v.position;
    return {(Vector3::Dot(d, v.right) / v.halfWidth + 1) * 0.5f, (Vector3::Dot(d, v.up) / v.halfHeight + 1) * 0.5f,
            Vector3::Dot(d, v.forward)};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    // With no area to divide by, the lower-left corner of the view stands for every pixel.
    if (r.width <= 0 || r.height <= 0) return ViewportToWorldPoint({0, 0, screen.z});
    return ViewportToWorldPoint({(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Rect r = pixelRect();
    const Vector3 vp = WorldToViewportPoint(world);
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // The projection is orthographic, so rays are parallel and only their origins differ.
    return {ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}), view().forward};
}

Matrix4x4 Camera::worldToClip() const {
    const View v = view();
    Matrix4x4 m;
    const Vector3 rows[3] = {v.right / v.halfWidth, v.up / v.halfHeight,
                             v.forward * (2 / (farClipPlane - nearClipPlane))};
    // Sends the near plane to -1 and the far plane to 1: for 1 and 5 the scale is 0.5 and the
    // offset -1.5.
    const float offsets[3] = {0, 0, -(farClipPlane + nearClipPlane) / (farClipPlane - nearClipPlane)};
    for (int r = 0; r < 3; ++r) {
        m.at(r, 0) = rows[r].x;
        m.at(r, 1) = rows[r].y;
        m.at(r, 2) = rows[r].z;
        // Folds the move to the camera's origin into the last column.
        m.at(r, 3) = offsets[r] - Vector3::Dot(rows[r], v.position);
    }
    return m;
}

void Camera::OnEnable() { Registry().push_back(this); }

void Camera::OnDisable() { std::erase(Registry(), this); }

Camera* Camera::main() {
    // With several matches, the one enabled earliest wins.
    for (Camera* c : Registry())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    AllCameras(out);
    return out;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
    out.assign(Registry().begin(), Registry().end());
    // The stable sort keeps cameras of equal depth in the order they were enabled.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

}  // namespace engine
