#pragma once
#include "platform/core/component.h"

namespace engine {

class GameObject;

// Fades and gates a UI subtree: alpha multiplies down the hierarchy; with blocksRaycasts
// false nothing below catches pointer rays; with interactable false no button below clicks.
class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    ENGINE_COMPONENT(CanvasGroup)

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    float GetAlpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a < 0 ? 0 : (a > 1 ? 1 : a); }

    // Product of the enabled groups' alphas on `object` and its ancestors.
    static float AlphaAt(const GameObject* object);
    // False when an enabled group on `object` or an ancestor is not interactable.
    static bool InteractableAt(const GameObject& object);
    // False when an enabled group on `object` itself stops rays (checked per level on a walk).
    static bool BlocksRaycastsOn(const GameObject& object);
};

}  // namespace engine
