/*
 * Casts a ray from the main camera through the pointer and returns the object it hits if that is a
 * tagged piece of the given field, otherwise null.
 */
#include "levels_other/field_pick.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace smile {

using namespace engine;

GameObject* FieldPick::UnderPointer(const GameObject* field) {
    const Camera* camera = Camera::main();
    if (!camera || !field) return nullptr;
    const Vector2 mouse = Input::mousePosition();
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay({mouse.x, mouse.y, 0}), hit)) return nullptr;
    GameObject* obj = hit.collider->gameObject();
    // Only direct children of the field count.
    return obj->CompareTag("Smile") && obj->parent() == field ? obj : nullptr;
}

}  // namespace smile
