/*
 * Ties the item's two events to its pencil switch; pencil 2 activates index 1, and without a
 * switch nothing is applied.
 */
#include "shop/pencil.h"

namespace smile {

void Pencil::Awake() {
    type = OfferType::Pencil;
    ActivateAction.Add({this, "ActivatePencil"}, [this] { ActivatePencil(); });
    DeactivateAction.Add({this, "DeactivatePencil"}, [this] { DeactivatePencil(); });
}

void Pencil::ActivatePencil() {
    if (switchPencils) switchPencils->Activate(number - 1);
}

void Pencil::DeactivatePencil() {
    if (switchPencils) switchPencils->Deactivate();
}

}  // namespace smile
