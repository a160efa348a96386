#pragma once
// A shop item of type Pencil: applied through its SwitchPencils.
#include "shop/element.h"
#include "shop/switch_pencils.h"

namespace smile {

class Pencil : public ComponentOf<Pencil, Element> {
public:
    ENGINE_COMPONENT(Pencil)

    int number = 1;  // 1 = the first pencil of the shop
    ObjectRef<SwitchPencils> switchPencils;

    void Awake() override;
    void OnEnable() override { SetElementOfType(number); }
    void ActivatePencil();
    void DeactivatePencil();
};

}  // namespace smile
