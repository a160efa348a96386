#pragma once
// The root of a UI hierarchy drawn over the world (screen-space overlay). Canvas units map
// to pixels by a scale factor that keeps the reference resolution's width or height
// (matchWidthOrHeight 0 = width, 1 = height, between = blend, as Unity's scaler).
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace engine {

class Camera;
class RenderDevice;

class Canvas : public ComponentOf<Canvas, Behaviour> {
public:
    ENGINE_COMPONENT(Canvas)

    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;           // higher draws on top
    ObjectRef<Camera> worldCamera;  // the camera drag levels convert through

    float scaleFactor() const;      // screen pixels per canvas unit
    Vector2 size() const;           // canvas size in canvas units for the current screen
    Vector2 ScreenToCanvas(Vector2 screenBottomLeft) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;

    // Keeps anchored children in place when the screen size changes.
    void LateUpdate() override;
    void Awake() override;
    // Draws this canvas's hierarchy in child order (later siblings on top).
    void Draw(RenderDevice& device) const;

    // Every active canvas, by sorting order then hierarchy order.
    static std::vector<Canvas*> allCanvases();

private:
    int seenSizeVersion_ = -1;
    Vector2 lastSize_{};
};

}  // namespace engine
