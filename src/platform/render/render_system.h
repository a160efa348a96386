#pragma once
// Draws one frame of a world: for each camera by depth, every active and enabled Renderer
// it can see, sorted by (sorting layer, order in layer, hierarchy order); then the UI
// canvases on top; then presents. Buffers are kept between frames.
#include <vector>

#include "platform/core/math.h"

namespace engine {

class Camera;
class GameObject;
class RenderDevice;
class Renderer;
class World;

class RenderSystem {
public:
    void RenderFrame(RenderDevice& device, const World& world);
    // The world part only (no UI, no Present): for tools and tests that compose frames.
    void DrawWorld(RenderDevice& device, const World& world);
    // Asks the device to make ahead the pictures of hidden UI graphics and effects (panels
    // and fireworks built inactive), to be drawn soon without a long first frame. Hidden
    // world sprites are left out: every level of the content waits hidden, and a level asks
    // for its own pictures when it is next.
    // RenderFrame does it on its first frame of a world.
    static void PrepareHidden(RenderDevice& device, const World& world);

private:
    struct Item {
        const Renderer* renderer;
        int layer, order, sequence;
    };
    void Collect(const GameObject& object);
    static void ClearView(RenderDevice& device, const Camera& camera, const Rect& clip);

    std::vector<Item> items_;
    std::vector<Camera*> cameras_;
    const World* prepared_ = nullptr;
};

}  // namespace engine
