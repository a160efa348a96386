/*
 * Flies a star in two half-second tweens, the second started by the end of the first, then hides
 * it and raises Finish.
 */
#include "game_flow/star_ui.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/time/random.h"

namespace smile {

void StarUI::Move(Vector3 positionStartPoint, Vector3 positionMovePoint) {
    const Vector3 p = Random::insideUnitSphere();
    const Vector3 here = transform()->position();
    // The random point lends only x and y; depth comes from the start point.
    const Vector3 hop{here.x + p.x * radius, here.y + p.y * radius, positionStartPoint.z};
    transform()->DOMove(hop, 0.5f).OnComplete([this, positionMovePoint] {
        transform()->DOMove(positionMovePoint, 0.5f).OnComplete([this] {
            // Switched off before Finish is raised, so a listener already finds this star free in
            // the pool.
            gameObject()->SetActive(false);
            Finish.Invoke(this);
        });
    });
}

}  // namespace smile
