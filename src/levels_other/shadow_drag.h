#pragma once
// A canvas item dragged onto a target in the world: while held, a world copy of `pp`
// follows it a unit above the finger; let go within a unit of a matching child of
// `curLevel` (its name's second character equals this item's fifth), that child shows and
// the item and its home slot go. The item always returns onto its home slot.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/input/ui_events.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/canvas_group.h"
#include "platform/render/ui/rect_transform.h"

namespace smile {
using namespace engine;

class ShadowDrag : public ComponentOf<ShadowDrag, Behaviour>,
                   public IPointerDownHandler,
                   public IDragHandler,
                   public IPointerUpHandler,
                   public IEndDragHandler {
public:
    ENGINE_COMPONENT(ShadowDrag)

    static constexpr float kCatchDistance = 1;
    static constexpr int kCopySortingOrder = 10;

    ObjectRef<Canvas> canvas;
    ObjectRef<GameObject> place;
    ObjectRef<RectTransform> rectTransform;
    ObjectRef<CanvasGroup> canvasGroup;
    ObjectRef<GameObject> wordClone;
    ObjectRef<GameObject> pp;
    ObjectRef<GameObject> curLevel;

    void Awake() override;
    void Init(GameObject* clone, GameObject* curL);
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    void SetShown(bool shown);
    void MoveCopyAbove();
    void BackHome();
};

}  // namespace smile
