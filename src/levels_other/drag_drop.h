#pragma once
// A draggable item of the drag levels: while the finger drags it, a copy that catches no
// rays follows the finger (so the slot under it gets the drop) and the item itself is
// hidden; on release the copy goes and the item shows at home again, unless its holder was
// hidden by a right drop.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/input/ui_events.h"
#include "platform/render/ui/canvas_group.h"
#include "platform/render/ui/rect_transform.h"

namespace smile {
using namespace engine;

class DragDrop : public ComponentOf<DragDrop, Behaviour>,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    ENGINE_COMPONENT(DragDrop)

    ObjectRef<GameObject> clone;
    ObjectRef<RectTransform> rectTransform;  // the clone's
    ObjectRef<CanvasGroup> canvasGroup;      // the item's own
    bool stoped = false;                     // fixed in place for good

    void Awake() override;
    void OnDisable() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    static bool FlowShowsFail();
    void FollowPointer(Vector2 screenPoint);
};

}  // namespace smile
