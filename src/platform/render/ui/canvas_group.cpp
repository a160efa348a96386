/*
 * Combines the canvas groups that affect a UI object, skipping disabled ones; with no groups,
 * alpha is 1 and both checks are true.
 */
#include "platform/render/ui/canvas_group.h"

#include "platform/core/game_object.h"

namespace engine {

// Groups of 0.5 on an object and on its parent give 0.25; a null object gives 1, which suits a
// root's missing parent.
float CanvasGroup::AlphaAt(const GameObject* object) {
    float a = 1;
    for (const GameObject* g = object; g; g = g->parent())
        for (const CanvasGroup* group : g->GetComponents<CanvasGroup>())
            if (group->enabled()) a *= group->alpha;
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    for (const GameObject* g = &object; g; g = g->parent())
        for (const CanvasGroup* group : g->GetComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable) return false;
    return true;
}

bool CanvasGroup::BlocksRaycastsOn(const GameObject& object) {
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
        if (group->enabled() && !group->blocksRaycasts) return false;
    return true;
}

}  // namespace engine
