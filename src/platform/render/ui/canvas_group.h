#pragma once
#include "platform/core/component.h"

namespace engine {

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
};

}  // namespace engine
