/*
 * Connects a line item's activation events to its material switch, if one is assigned.
 */
#include "shop/line.h"

namespace smile {

void Line::Awake() {
    type = OfferType::Line;
    ActivateAction.Add({this, "SwitchLine"}, [this] { SwitchLine(); });
    DeactivateAction.Add({this, "DefLine"}, [this] { DefLine(); });
}

void Line::SwitchLine() {
    // Item 1 passes 0.
    if (switchLineMaterial) switchLineMaterial->SwitchMat(number - 1);
}

void Line::DefLine() {
    if (switchLineMaterial) switchLineMaterial->ChoseDefMat();
}

}  // namespace smile
