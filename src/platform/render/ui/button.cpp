/*
 * Turns pointer events into clicks and a pressed look. Both a press and a click check the active
 * and interactable state afresh, so a button switched off while held does not fire.
 */
#include "platform/render/ui/button.h"

#include "platform/core/game_object.h"
#include "platform/render/ui/canvas_group.h"
#include "platform/render/ui/graphic.h"

namespace engine {
namespace {
constexpr Color kPressedTint{0.9f, 0.9f, 0.9f, 1};
}  // namespace

bool Button::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(*gameObject()); }

void Button::Click() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetPressed(true);
}

// Not gated like the press, so a button made non-interactable while held still loses its tint.
void Button::OnPointerUp(PointerEventData&) { SetPressed(false); }

void Button::OnPointerClick(PointerEventData&) { Click(); }

void Button::OnDisable() { SetPressed(false); }

Graphic* Button::target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject()->GetComponent<Graphic>();
}

// Writes stateTint only on a change, leaving the graphic's own colour alone.
void Button::SetPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    if (Graphic* g = target()) g->stateTint = pressed ? kPressedTint : Color::white();
}

}  // namespace engine
