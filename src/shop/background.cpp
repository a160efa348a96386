/*
 * Connects the item's two events to its background switch, turning the 1-based number into a
 * 0-based index, so item 1 activates index 0.
 */
#include "shop/background.h"

namespace smile {

void Background::Awake() {
    type = OfferType::Background;
    ActivateAction.Add({this, "ActivateBackground"}, [this] { ActivateBackground(); });
    DeactivateAction.Add({this, "DeactivateBackground"}, [this] { DeactivateBackground(); });
}

void Background::ActivateBackground() {
    if (switchBackgrounds) switchBackgrounds->Activate(number - 1);
}

void Background::DeactivateBackground() {
    if (switchBackgrounds) switchBackgrounds->Deactivate();
}

}  // namespace smile
