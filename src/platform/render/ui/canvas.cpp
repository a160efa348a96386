/*
 * Maps canvas units to screen pixels, draws a canvas's object tree and shifts anchored children
 * when the screen changes size. RefreshLayout compares the screen's size version with the one last
 * seen and, if the canvas size differs, passes the old size down the tree through ApplyResize.
 * Drawing walks the same tree, multiplying group alphas on the way. allCanvases finds the
 * outermost shown canvases and keeps them until the world's structure version changes.
 */
#include "platform/render/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/render/screen.h"
#include "platform/render/ui/canvas_group.h"
#include "platform/render/ui/graphic.h"
#include "platform/render/ui/rect_transform.h"

namespace engine {
namespace {

Vector2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

// Children follow their anchors; sizes are derived, so each parent's new size is already
// in place when its children are shifted. Inactive objects move too, ready for display.
void ApplyResize(const GameObject& node, Vector2 nodeOldSize, Vector2 oldCanvasSize) {
    // A node without a RectTransform has no size of its own, so its children are measured against
    // the canvas.
    const Vector2 oldParent = node.GetComponent<RectTransform>() ? nodeOldSize : oldCanvasSize;
    for (const auto& child : node.children()) {
        Vector2 childOld = oldCanvasSize;
        if (auto* rt = child->GetComponent<RectTransform>()) {
            const Vector2 span = rt->anchorMax - rt->anchorMin;
            // The old size is worked out from the anchors: in a parent once 1000 wide, a span of
            // 0.5 and a sizeDelta of 20 give 520.
            childOld = Vector2{oldParent.x * span.x, oldParent.y * span.y} + rt->sizeDelta;
            rt->ParentResized(oldParent);
        }
        ApplyResize(*child, childOld, oldCanvasSize);
    }
}

void DrawTree(const GameObject& g, float alpha, RenderDevice& device, const Canvas& canvas) {
    for (const CanvasGroup* group : g.GetComponents<CanvasGroup>())
        if (group->enabled()) alpha *= group->alpha;
    // Alpha only multiplies on the way down, so a faded-out node ends the walk for its whole
    // subtree.
    if (alpha <= 0) return;
    for (const Graphic* graphic : g.GetComponents<Graphic>())
        if (graphic->enabled()) graphic->DrawGraphic(device, canvas, alpha);
    for (const auto& child : g.children())
        if (child->activeSelf()) DrawTree(*child, alpha, device, canvas);
}

void CollectCanvases(GameObject& g, std::vector<Canvas*>& out) {
    if (!g.activeSelf()) return;
    if (auto* c = g.GetComponent<Canvas>(); c && c->enabled()) {
        out.push_back(c);
        // Canvases below are drawn by this one's DrawTree; listing them too would draw them twice.
        // A disabled canvas does not stop the search.
        return;
    }
    for (const auto& child : g.children()) CollectCanvases(*child, out);
}

}  // namespace

Canvas::Canvas() : seenSizeVersion_(Screen::sizeVersion()), lastScreen_(ScreenSize()) {}

float Canvas::ScaleFor(Vector2 screen) const {
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float byWidth = screen.x / referenceResolution.x, byHeight = screen.y / referenceResolution.y;
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
    // For a 1080×960 screen and a 1080×1920 reference the scales are 1 and 0.5; halfway between
    // their logs, 0 and -1, gives about 0.71, where Expand would give 0.5.
    return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), matchWidthOrHeight));
}

float Canvas::scaleFactor() const { return ScaleFor(ScreenSize()); }

Vector2 Canvas::size() const { return ScreenSize() / scaleFactor(); }

Vector2 Canvas::ScreenToCanvas(Vector2 screenBottomLeft) const {
    return (screenBottomLeft - ScreenSize() / 2) / scaleFactor();
}

Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint) const {
    return canvasPoint * scaleFactor() + ScreenSize() / 2;
}

// A canvas hidden while the screen changed size is laid out again as it is shown.
void Canvas::OnEnable() { RefreshLayout(); }

void Canvas::LateUpdate() { RefreshLayout(); }

void Canvas::RefreshLayout() {
    if (Screen::sizeVersion() == seenSizeVersion_) return;
    seenSizeVersion_ = Screen::sizeVersion();
    // Taken before lastScreen_ is overwritten, and with the scaler settings as they are now.
    const Vector2 old = lastScreen_ / ScaleFor(lastScreen_);
    lastScreen_ = ScreenSize();
    // A screen that grows in the same shape changes the scale but not the canvas size, so nothing
    // needs to move.
    if (size() != old) ApplyResize(*gameObject(), old, old);
}

void Canvas::Draw(RenderDevice& device) const {
    // Starts from the parent's alpha because DrawTree applies the canvas object's own groups;
    // counting them here too would turn 0.5 into 0.25.
    DrawTree(*gameObject(), CanvasGroup::AlphaAt(gameObject()->parent()), device, *this);
}

std::vector<Canvas*> Canvas::allCanvases() {
    if (!World::HasCurrent()) return {};
    // Which canvases are shown changes only with the scene's structure; the walk is most of
    // a press's raycast, so its result is kept until the structure moves.
    static std::vector<Canvas*> found;
    static std::uint64_t foundVersion = 0;
    if (foundVersion != World::structureVersion()) {
        foundVersion = World::structureVersion();
        found.clear();
        for (const auto& root : World::Current().roots()) CollectCanvases(*root, found);
    }
    // Sorted as a copy on each call, since sortingOrder can be set at any time; the stable sort
    // keeps hierarchy order among equals.
    std::vector<Canvas*> out = found;
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

// Walks to the top and keeps the last canvas met, whether or not it is enabled.
Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* outer = nullptr;
    for (const GameObject* g = &object; g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>()) outer = c;
    return outer;
}

}  // namespace engine
