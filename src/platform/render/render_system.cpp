/*
 * Walks the object tree into a flat list of renderers, sorts it once, then draws it through each
 * camera with that camera's clip and culling. RenderFrame wraps this: it first prepares hidden
 * pictures when given a different world, then draws the world, the canvases over it, and presents.
 * The item and camera lists are members refilled on every draw.
 */
#include "platform/render/render_system.h"

#include <algorithm>
#include <tuple>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_device.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/graphic.h"

namespace engine {

void RenderSystem::Collect(const GameObject& object) {
    // Stopping here skips the whole subtree, so testing activeSelf alone is enough: children are
    // reached only through active parents.
    if (!object.activeSelf() || object.isDestroying()) return;
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        if (const auto* r = ComponentCast<const Renderer>::From(c.get()))
            items_.push_back({r, Renderer::SortingLayerIndex(r->sortingLayerName), r->sortingOrder,
                              static_cast<int>(items_.size())});
    }
    for (const auto& child : object.children()) Collect(*child);
}

// A clear of the whole frame, or a fill of the camera's part of it: a screen-sized sprite
// behind the rest costs a blended, scaled copy of every pixel.
void RenderSystem::ClearView(RenderDevice& device, const Camera& camera, const Rect& clip) {
    // Device.Clear takes no rectangle, so it serves only a camera covering the full screen; others
    // fill their clip with an untextured quad.
    if (camera.viewport == Rect{0, 0, 1, 1}) return device.Clear(camera.backgroundColor);
    const Vector2 corners[4] = {{clip.x, clip.y}, {clip.x + clip.width, clip.y}, {clip.x + clip.width, clip.y + clip.height},
                                {clip.x, clip.y + clip.height}};
    device.DrawQuad(nullptr, corners, Rect{0, 0, 1, 1}, camera.backgroundColor);
}

void RenderSystem::DrawWorld(RenderDevice& device, const World& world) {
    Camera::AllCameras(cameras_);
    const Camera* main = Camera::main();
    // Falls back from the main camera to the lowest-depth one, then to black, and comes before the
    // early return so a world without cameras still gets a cleared frame.
    device.Clear(main ? main->backgroundColor : (cameras_.empty() ? Color::black() : cameras_.front()->backgroundColor));
    if (cameras_.empty()) return;

    items_.clear();
    for (const auto& root : world.roots()) Collect(*root);
    // The sequence is the item's position in the tree walk, parents before children. Being unique,
    // it settles every tie, which std::sort alone would leave in unspecified order.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return std::tie(a.layer, a.order, a.sequence) < std::tie(b.layer, b.order, b.sequence);
    });

    const float screenHeight = static_cast<float>(Screen::height());
    for (const Camera* camera : cameras_) {
        const Camera::View view = camera->view();
        const bool whole = camera->viewport == Rect{0, 0, 1, 1};
        // Flips from a bottom-left to a top-left origin: on a 1080-pixel-high screen, a view at y
        // = 0 with height 540 gets clip y = 540.
        const Rect clip{view.pixels.x, screenHeight - view.pixels.y - view.pixels.height, view.pixels.width,
                        view.pixels.height};
        device.SetClip(whole ? nullptr : &clip);
        // The main camera is skipped because its background already filled the frame above.
        if (camera != main && camera->clearFlags == CameraClearFlags::SolidColor) ClearView(device, *camera, clip);
        for (const Item& item : items_)
            if (view.Sees(item.renderer->boundsCenter(), item.renderer->boundsExtent(), camera->nearClipPlane,
                          camera->farClipPlane))
                item.renderer->Draw(device, *camera);
    }
    device.SetClip(nullptr);
}

namespace {

void PrepareTree(const GameObject& object, bool hidden, RenderDevice& device, float pixelsPerUnit) {
    // Hiddenness is inherited, so an active child of an inactive panel is prepared too. A disabled
    // component on a visible object is not.
    hidden = hidden || !object.activeSelf();
    if (hidden)
        for (const auto& c : object.components()) {
            if (const auto* r = ComponentCast<const Renderer>::From(c.get())) r->Prepare(device, pixelsPerUnit);
            else if (const auto* g = ComponentCast<const Graphic>::From(c.get())) g->Prepare(device);
        }
    for (const auto& child : object.children()) PrepareTree(*child, hidden, device, pixelsPerUnit);
}

}  // namespace

void RenderSystem::PrepareHidden(RenderDevice& device, const World& world) {
    const Camera* main = Camera::main();
    // Without a main camera the scale passed on is 0.
    const float pixelsPerUnit = main ? main->view().pixelsPerUnit() : 0;
    for (const auto& root : world.roots()) PrepareTree(*root, false, device, pixelsPerUnit);
}

void RenderSystem::RenderFrame(RenderDevice& device, const World& world) {
    if (prepared_ != &world) {
        prepared_ = &world;
        PrepareHidden(device, world);
    }
    DrawWorld(device, world);
    for (const Canvas* canvas : Canvas::allCanvases()) canvas->Draw(device);
    device.Present();
}

}  // namespace engine
