#pragma once
// Base of everything drawn in world space. Draw order: sorting layer, then order in layer,
// then hierarchy order.
#include <initializer_list>
#include <limits>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class RenderDevice;
class Camera;

class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer&) = default;

    // Layers in draw order; unknown names sort as "Default".
    static int SortingLayerIndex(const std::string& layerName);
    static void SetSortingLayers(std::initializer_list<const char*> names);

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Called by the render system for each camera that sees it, in sorted order.
    virtual void Draw(RenderDevice& device, const Camera& camera) const = 0;
    // Asks the device to make ahead what Draw will need (RenderDevice::Prepare).
    virtual void Prepare(RenderDevice& /*device*/, float /*pixelsPerUnit*/) const {}
    // World-space bounds centre, for culling and dumps.
    virtual Vector3 boundsCenter() const;
    // Radius around boundsCenter() that holds everything drawn; infinite = never culled.
    virtual float boundsExtent() const { return std::numeric_limits<float>::infinity(); }
};

}  // namespace engine
