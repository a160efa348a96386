#pragma once
// Layout of a UI object inside its parent's rect, in canvas units (reference 1080×1920,
// origin at the canvas centre, y up). The object's Transform localPosition stays the truth
// (so tweens on UI move it as in world space); the anchors say how it follows when the
// parent's size changes (a resize of the window changes the canvas's size).
//
// localPosition is the pivot's position in the parent's space, whose origin is the
// parent's pivot. Assigning the anchor fields directly keeps localPosition; SetAnchors
// keeps the anchored position instead. UI objects get their RectTransform before any
// layout call: add it when building (a Graphic adds one in Awake if it is missing).
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Canvas;

class RectTransform : public ComponentOf<RectTransform> {
public:
    ENGINE_COMPONENT(RectTransform)

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    // Size of the rect: parent size × (anchorMax − anchorMin) + sizeDelta. A root
    // canvas's own rect is the canvas size.
    Vector2 size() const;
    // The rect relative to the object's own pivot (x, y: bottom-left corner).
    Rect rect() const;
    // Position of the pivot relative to the anchor reference point in the parent.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    void SetSizeWithCurrentAnchors(Vector2 newSize);
    // Changes the anchors keeping the anchored position and sizeDelta.
    void SetAnchors(Vector2 min, Vector2 max);
    // Convenience for building: anchor both corners at `anchor` (and pivot there too when
    // asked), size `sz`, at offset `pos` from the anchor.
    void Place(Vector2 anchor, Vector2 sz, Vector2 pos, bool pivotAtAnchor = false);
    // Fill the parent rect with margins (left, bottom, right, top) in canvas units.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // Object space → canvas space (the root canvas's local space; world space without one).
    Matrix4x4 localToCanvasMatrix() const;
    // The four corners in canvas space (bottom-left, top-left, top-right, bottom-right).
    void GetWorldCorners(Vector3 out[4]) const;
    // Point in canvas space → inside this rect (rotation and scale included)?
    bool ContainsCanvasPoint(Vector2 canvasPoint) const;

    // Parent's rect size, or the canvas size when the parent is not a RectTransform.
    Vector2 parentSize() const;
    // Keep anchored offsets when the parent's size changed from `oldParentSize`.
    void ParentResized(Vector2 oldParentSize);

private:
    Vector2 AnchorReference(Vector2 parentSz) const;
    Vector2 parentPivot() const;
    bool isRootCanvas() const;
};

}  // namespace engine
