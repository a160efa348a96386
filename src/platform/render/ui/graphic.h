#pragma once
// Base of drawable UI widgets: a colour, whether it catches pointer rays, and drawing into
// its RectTransform's rect.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace engine {

class RenderDevice;
class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    Color color = Color::white();
    bool raycastTarget = true;
    // Multiplies `color` when drawn; a button dims its graphic through it while held, so
    // colour tweens and the pressed look never overwrite each other.
    Color stateTint = Color::white();

    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    // Null only on an object that was never active and was built without one.
    RectTransform* rectTransform() const;

    // Adds the RectTransform a UI object needs when it was built without one.
    void Awake() override;

    // `alpha` is the product of the parent canvas groups' alphas.
    virtual void DrawGraphic(RenderDevice& device, const Canvas& canvas, float alpha) const = 0;
    // Asks the device to make ahead the picture DrawGraphic will need (RenderDevice::Prepare).
    virtual void Prepare(RenderDevice& /*device*/) const {}

protected:
    // colour × state tint, with the canvas groups' alpha folded in.
    Color DrawColor(float alpha) const;
    // Points in this object's local space → screen pixels, top-left origin (device space).
    void ToDevice(const Canvas& canvas, const Vector2* local, Vector2* out, int count) const;
};

}  // namespace engine
