/*
 * Tints the object's image by its button's state in LateUpdate, replacing any colour set earlier
 * in the frame; without both components it does nothing.
 */
#include "content/interactable_look.h"

#include "platform/core/game_object.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/image.h"

namespace smile {

void InteractableLook::LateUpdate() {
    const auto* button = gameObject()->GetComponent<Button>();
    auto* image = gameObject()->GetComponent<Image>();
    if (button && image) image->color = button->IsInteractable() ? enabledColor : disabledColor;
}

}  // namespace smile
