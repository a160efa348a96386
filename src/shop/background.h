#pragma once
// A shop item of type Background: applied through its SwitchBackgrounds.
#include "shop/element.h"
#include "shop/switch_backgrounds.h"

namespace smile {

class Background : public ComponentOf<Background, Element> {
public:
    ENGINE_COMPONENT(Background)

    int number = 1;  // 1 = the first background of the shop
    ObjectRef<SwitchBackgrounds> switchBackgrounds;

    void Awake() override;
    void OnEnable() override { SetElementOfType(number); }
    void ActivateBackground();
    void DeactivateBackground();
};

}  // namespace smile
