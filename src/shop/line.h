#pragma once
// A shop item of type Line: applied through its SwitchLineMaterial.
#include "shop/element.h"
#include "shop/switch_line_material.h"

namespace smile {

class Line : public ComponentOf<Line, Element> {
public:
    ENGINE_COMPONENT(Line)

    int number = 1;  // 1 = the first line of the shop
    ObjectRef<SwitchLineMaterial> switchLineMaterial;

    void Awake() override;
    void OnEnable() override { SetElementOfType(number); }
    void SwitchLine();
    void DefLine();
};

}  // namespace smile
