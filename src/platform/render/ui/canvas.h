#pragma once
// The root of a UI hierarchy drawn over the world (screen-space overlay). Canvas units map
// to pixels by a scale factor that keeps the reference resolution's width or height
// (matchWidthOrHeight 0 = width, 1 = height, between = blend in log2 space, as Unity's
// scaler). Canvas space is the canvas object's local space: origin at the screen centre,
// y up. A canvas below another canvas is drawn as part of the outer one.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"

namespace engine {

class Camera;
class RenderDevice;

class Canvas : public ComponentOf<Canvas, Behaviour> {
public:
    ENGINE_COMPONENT(Canvas)

    // Remembers the screen it was made for: children are placed against that size, even
    // when the canvas is built inactive and first shown after a resize.
    Canvas();

    // MatchWidthOrHeight blends by matchWidthOrHeight; Expand takes the smaller of the
    // width and height scales, so the whole reference resolution is always on screen and the
    // canvas only grows past it (wider on wide screens, taller on narrow ones).
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    // Set these before placing children: anchored layout is kept relative to them.
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;           // higher draws on top
    ObjectRef<Camera> worldCamera;  // the camera drag levels convert through

    float scaleFactor() const;      // screen pixels per canvas unit
    Vector2 size() const;           // canvas size in canvas units for the current screen
    // Screen pixels (bottom-left origin) ↔ canvas space.
    Vector2 ScreenToCanvas(Vector2 screenBottomLeft) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;

    // Keeps anchored children in place when the screen size changes.
    void OnEnable() override;
    void LateUpdate() override;
    // Applies a pending screen resize to the hierarchy now (cheap when nothing changed);
    // the event system calls it before raycasting so a press sees the new layout.
    void RefreshLayout();
    // Draws this canvas's hierarchy in child order (later siblings on top).
    void Draw(RenderDevice& device) const;

    // Every active canvas that is not inside another, by sorting order then hierarchy order.
    static std::vector<Canvas*> allCanvases();
    // The outermost canvas on `object` or above it; null outside any canvas.
    static Canvas* RootOf(const GameObject& object);

private:
    float ScaleFor(Vector2 screen) const;
    // The screen the layout was last arranged for; kept as pixels, not canvas units, so
    // scaler settings made right after construction still count.
    int seenSizeVersion_;
    Vector2 lastScreen_;
};

}  // namespace engine
