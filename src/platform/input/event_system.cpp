/*
 * Turns the primary pointer's press, motion and release into UI events for the components that
 * handle them. Process reads Input at frame start, raycasts the canvases while a press starts or
 * is in progress, and gives the topmost hit to Press or Release, with Move run before Release.
 * Press picks the objects that own the gesture; pressed_ and dragged_ carry them across frames
 * until Release clears them. Sync copies those references into the raw pointers of data_, the one
 * event record that handlers receive.
 */
#include "platform/input/event_system.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/canvas_group.h"
#include "platform/render/ui/graphic.h"
#include "platform/render/ui/rect_transform.h"

namespace engine {
namespace {

ObjectRef<EventSystem> g_current;
constexpr const char* kFrameMethod = "EventSystem::OnFrameStart";

// The object itself or the nearest parent with a live component taking event I.
template <class I>
GameObject* HandlerOf(GameObject* g) {
    // A disabled handler does not end the search, which goes on to the parents; a null `g` gives
    // null.
    for (; g; g = g->parent())
        for (const auto& c : g->components())
            if (ComponentCast<I>::From(c.get()) && c->isActiveAndEnabled()) return g;
    return nullptr;
}

// Sends event I to every live component on `g` that takes it.
template <class I, class Call>
void Execute(GameObject* g, Call call) {
    if (!g) return;
    // Gathered before the first call, so a handler that attaches a component does not disturb the
    // walk over components().
    std::vector<I*> handlers;
    for (const auto& c : g->components())
        if (auto* h = ComponentCast<I>::From(c.get()); h && c->isActiveAndEnabled()) handlers.push_back(h);
    for (I* h : handlers) call(*h);
}

// The nearest control at or above `g` that can be selected, if it is interactable.
GameObject* SelectableAt(GameObject* g) {
    // The search stops at the nearest live selectable: a non-interactable button inside an
    // interactable panel gives null, not the panel.
    GameObject* holder = HandlerOf<ISelectable>(g);
    if (!holder) return nullptr;
    for (const auto& c : holder->components())
        if (auto* s = ComponentCast<const ISelectable>::From(c.get()); s && c->isActiveAndEnabled() && s->IsInteractable())
            return holder;
    return nullptr;
}

// Appends parents before children and siblings in order, so back to front. Children are tested
// even when the parent's own rectangle misses the point, since they may reach beyond it.
void CollectHits(const GameObject& g, Vector2 canvasPoint, std::vector<GameObject*>& out) {
    if (!g.activeSelf() || g.isDestroying() || !CanvasGroup::BlocksRaycastsOn(g)) return;
    for (const Graphic* graphic : g.GetComponents<Graphic>()) {
        const RectTransform* rt = graphic->rectTransform();
        if (graphic->enabled() && graphic->raycastTarget && rt && rt->ContainsCanvasPoint(canvasPoint)) {
            out.push_back(const_cast<GameObject*>(&g));
            // One matching graphic is enough; going on could list the object twice.
            break;
        }
    }
    for (const auto& child : g.children()) CollectHits(*child, canvasPoint, out);
}

}  // namespace

EventSystem* EventSystem::current() { return g_current.get(); }

void EventSystem::Awake() {
    world_ = &World::Current();
    world_->onFrameStart.Add({this, kFrameMethod}, [this] { OnFrameStart(); });
    if (!current()) g_current = this;
}

void EventSystem::OnDestroy() {
    world_->onFrameStart.Remove({this, kFrameMethod});
    if (current() == this) g_current = nullptr;
}

void EventSystem::OnFrameStart() {
    if (!current()) g_current = this;  // the previous one went away
    if (current() != this) return;
    // Runs even while this component is disabled, so input keeps advancing and only the UI events
    // stop.
    Input::BeginFrame();
    if (isActiveAndEnabled()) Process();
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<GameObject*> hits;
    for (const Canvas* canvas : Canvas::allCanvases())
        CollectHits(*canvas->gameObject(), canvas->ScreenToCanvas(screenPoint), hits);
    // An object A, its child B and A's later sibling C are collected as A, B, C; reversed, C leads
    // as the topmost.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId < 0) return !RaycastAll(Input::mousePosition()).empty();
    for (const Touch& t : Input::touches())
        if (t.fingerId == pointerId) return !RaycastAll(t.position).empty();
    return false;
}

// Needed before data_ goes to handlers, so that an object destroyed since the last call reads as
// null there.
void EventSystem::Sync() {
    data_.pointerPress = pressed_.get();
    data_.pointerDrag = dragged_.get();
}

void EventSystem::Process() {
    // Layouts change only with the screen's size (a canvas shown later lays itself out as
    // it is enabled), so the walk to find the canvases is not made every frame.
    if (Screen::sizeVersion() != layoutVersion_) {
        layoutVersion_ = Screen::sizeVersion();
        for (Canvas* canvas : Canvas::allCanvases()) canvas->RefreshLayout();
    }
    const Vector2 pos = Input::mousePosition();
    data_.delta = pos - data_.position;
    data_.position = pos;
    const bool pressing = Input::GetMouseButtonDown(0);
    // With no press to start or finish, no handler hears of this frame: the walk over the
    // UI would go unused (it is most of an idle frame).
    if (!pressing && !pointerDown_) return;
    const std::vector<GameObject*> hits = RaycastAll(pos);
    GameObject* hit = hits.empty() ? nullptr : hits.front();
    data_.pointerEnter = hit;
    // A press frame ends here: Input never delivers a press and its release in the same frame.
    if (pressing) {
        Press(hit);
        return;
    }
    // Move goes first, so a pointer that crosses the drag threshold in the frame it is released
    // counts as a drag, not a click.
    if (data_.delta != Vector2{}) Move();
    if (Input::GetMouseButtonUp(0)) Release(hit);
}

void EventSystem::Press(GameObject* hit) {
    data_ = {};
    data_.pointerId = -1;
    data_.position = data_.pressPosition = Input::mousePosition();
    data_.pointerEnter = hit;
    pointerDown_ = true;
    eligibleForClick_ = true;
    GameObject* target = HandlerOf<IPointerDownHandler>(hit);
    // With no pointer-down handler, the click handler owns the press; the Execute below then finds
    // nothing to call, but Release can still click it.
    if (!target) target = HandlerOf<IPointerClickHandler>(hit);
    pressed_ = target;
    dragged_ = HandlerOf<IDragHandler>(hit);
    selected_ = SelectableAt(hit);  // a press on anything else clears the selection
    Sync();
    Execute<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::Move() {
    Sync();
    // With the default threshold of 10, a press at (100, 100) becomes a drag at (106, 108),
    // exactly 10 pixels away. Without a drag handler the press stays eligible for a click however
    // far it moves.
    if (!data_.dragging && dragged_ &&
        Vector2::Distance(data_.position, data_.pressPosition) >= static_cast<float>(pixelDragThreshold)) {
        data_.dragging = true;
        eligibleForClick_ = false;
        Execute<IBeginDragHandler>(dragged_.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        // A pressed object other than the dragged one gets its pointer-up now, and clearing
        // pressed_ keeps Release from sending a second.
        if (pressed_ && pressed_ != dragged_) {
            Execute<IPointerUpHandler>(pressed_.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            pressed_ = nullptr;
        }
    }
    if (!data_.dragging) return;
    // The begin-drag and pointer-up handlers above may have changed either reference, so data_ is
    // refreshed before OnDrag.
    Sync();
    Execute<IDragHandler>(dragged_.get(), [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(GameObject* hit) {
    Sync();
    Execute<IPointerUpHandler>(pressed_.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // A click needs the press and the release to resolve to the same click handler, and that
    // object to have outlived its pointer-up.
    if (eligibleForClick_ && pressed_ && HandlerOf<IPointerClickHandler>(hit) == pressed_.get())
        Execute<IPointerClickHandler>(pressed_.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    if (data_.dragging) {
        // The drop goes out before end-drag, so the drop target acts while the drag is still
        // marked as running.
        GameObject* dropTarget = HandlerOf<IDropHandler>(hit);
        Execute<IDropHandler>(dropTarget, [&](IDropHandler& h) { h.OnDrop(data_); });
        Execute<IEndDragHandler>(dragged_.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    }
    pointerDown_ = false;
    data_.dragging = false;
    pressed_ = nullptr;
    dragged_ = nullptr;
    Sync();
}

}  // namespace engine
