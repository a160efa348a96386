#pragma once
// A drop slot of the drag levels. The level that dressed it judges a drop by the slot's
// number and the dropped item's (the last digit of the slot's name and of the item's
// holder's name); a wrong drop shows a short red cross where the item was let go.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/input/ui_events.h"
#include "platform/render/sprite.h"

namespace smile {
using namespace engine;

class ShadowLevelManager;
class HalfLevelManager;
class BonusLevelManager1;
class BonusLevelManager2;

class ItemSlot : public ComponentOf<ItemSlot, Behaviour>, public IDropHandler {
public:
    ENGINE_COMPONENT(ItemSlot)

    static constexpr Color kFailedColor{0.8784f, 0.0862f, 0.0392f, 1};

    char type = '0';  // '3' bonus level 2, '4' shadow level, '5' half level, else bonus level 1
    Sprite failedSprite;
    ObjectRef<BonusLevelManager1> bonusScript;
    ObjectRef<BonusLevelManager2> bonusScript2;
    ObjectRef<ShadowLevelManager> shadowScript;
    ObjectRef<HalfLevelManager> halfScript;

    void OnDrop(PointerEventData& eventData) override;
    // The red cross at `p` (world position).
    void FailedAni(Vector3 p);

private:
    int SlotNumber() const;
    void JudgeShadow(int x, int y, Vector3 at);
    void JudgeHalf(int x, int y, Vector3 at);
    void JudgeSet(GameObject& dragged, Vector3 at);
    void JudgeSort(GameObject& dragged, Vector3 at);
};

}  // namespace smile
