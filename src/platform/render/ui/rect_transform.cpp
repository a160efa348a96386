/*
 * Resolves a UI rect's size and position from its parent, then maps it into canvas space for
 * drawing and hit tests. Sizes are worked out on demand by climbing from parent to parent until a
 * root canvas, or an object whose parent has no RectTransform, supplies one. Positions are stored
 * solely in the Transform, so anchored positions are converted on each read and write through
 * AnchorReference, which depends on the current anchors, pivot and parent size.
 */
#include "platform/render/ui/rect_transform.h"

#include "platform/core/game_object.h"
#include "platform/render/ui/canvas.h"

namespace engine {
namespace {

constexpr Vector2 kNoCanvasSize{1080, 1920};

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

const RectTransform* ParentRect(const GameObject& g) {
    return g.parent() ? g.parent()->GetComponent<RectTransform>() : nullptr;
}

float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

}  // namespace

bool RectTransform::isRootCanvas() const {
    const Canvas* own = gameObject()->GetComponent<Canvas>();
    return own && Canvas::RootOf(*gameObject()) == own;
}

Vector2 RectTransform::size() const {
    if (isRootCanvas()) return Canvas::RootOf(*gameObject())->size();
    return Mul(parentSize(), anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::rect() const {
    const Vector2 sz = size();
    // A root canvas's origin is its centre whatever its pivot says.
    const Vector2 pv = isRootCanvas() ? Vector2{0.5f, 0.5f} : pivot;
    return {-pv.x * sz.x, -pv.y * sz.y, sz.x, sz.y};
}

Vector2 RectTransform::parentSize() const {
    if (const RectTransform* p = ParentRect(*gameObject())) return p->size();
    const Canvas* canvas = Canvas::RootOf(*gameObject());
    return canvas ? canvas->size() : kNoCanvasSize;
}

Vector2 RectTransform::parentPivot() const {
    const RectTransform* p = ParentRect(*gameObject());
    return p && !p->isRootCanvas() ? p->pivot : Vector2{0.5f, 0.5f};
}

// The pivot picks a point between the two anchors, and subtracting the parent's pivot moves it
// into the space localPosition uses. With anchors 0 and 1, pivot 0.25 and a centred parent 1000
// wide, x is (0.25 - 0.5) * 1000 = -250.
Vector2 RectTransform::AnchorReference(Vector2 parentSz) const {
    const Vector2 anchor{Lerp(anchorMin.x, anchorMax.x, pivot.x), Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    return Mul(anchor - parentPivot(), parentSz);
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(transform()->localPosition()) - AnchorReference(parentSize());
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    const Vector2 local = p + AnchorReference(parentSize());
    transform()->SetLocalPosition({local.x, local.y, transform()->localPosition().z});
}

void RectTransform::SetSizeWithCurrentAnchors(Vector2 newSize) {
    sizeDelta = newSize - Mul(parentSize(), anchorMax - anchorMin);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Read before the anchors change, since the same localPosition gives another anchored position
    // afterwards.
    const Vector2 kept = anchoredPosition();
    anchorMin = min;
    anchorMax = max;
    SetAnchoredPosition(kept);
}

void RectTransform::Place(Vector2 anchor, Vector2 sz, Vector2 pos, bool pivotAtAnchor) {
    anchorMin = anchorMax = anchor;
    if (pivotAtAnchor) pivot = anchor;
    // With both anchors at one point the parent adds nothing to the size, so sizeDelta is the
    // whole size.
    sizeDelta = sz;
    SetAnchoredPosition(pos);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // Margins of 10 left and 30 right give a sizeDelta.x of -40; with a centred pivot the anchored
    // x is 10 - 20 = -10.
    sizeDelta = {-(left + right), -(bottom + top)};
    // Offsets of the lower-left corner, moved to where the pivot sits.
    SetAnchoredPosition(Vector2{left, bottom} + Mul(sizeDelta, pivot));
}

Matrix4x4 RectTransform::localToCanvasMatrix() const {
    const Matrix4x4 world = transform()->localToWorldMatrix();
    const Canvas* canvas = Canvas::RootOf(*gameObject());
    return canvas ? canvas->transform()->worldToLocalMatrix() * world : world;
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    const Matrix4x4 m = localToCanvasMatrix();
    const Rect r = rect();
    out[0] = m.MultiplyPoint({r.x, r.y, 0});
    out[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
    out[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

bool RectTransform::ContainsCanvasPoint(Vector2 p) const {
    // Tested against the corner quad, so a rect scaled to nothing catches nothing.
    Vector3 c[4];
    GetWorldCorners(c);
    const Vector2 q[4] = {c[0], c[1], c[2], c[3]};
    // The sign gives the corners' winding. Multiplying each edge test by it lets mirrored rects
    // work too, and points exactly on an edge count as inside.
    const float area = Cross(q[0], q[1], q[2]);
    if (std::abs(area) < 1e-9f) return false;
    for (int i = 0; i < 4; ++i)
        if (Cross(q[i], q[(i + 1) % 4], p) * area < 0) return false;
    return true;
}

void RectTransform::ParentResized(Vector2 oldParentSize) {
    // Call this once the parent already reports its new size. For an anchor at the right edge of a
    // centred parent growing from 1080 to 1200, the reference goes from 540 to 600 and the object
    // moves by 60.
    const Vector2 shift = AnchorReference(parentSize()) - AnchorReference(oldParentSize);
    transform()->SetLocalPosition(transform()->localPosition() + Vector3(shift));
}

}  // namespace engine
