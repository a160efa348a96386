/*
 * Schedules one star burst each time it is enabled, dropped if the object is hidden when the delay
 * ends.
 */
#include "content/burst_on_show.h"

#include "game_flow/pool_stars_ui.h"
#include "platform/core/game_object.h"

namespace smile {

void BurstOnShow::OnEnable() {
    Invoke("Burst", delay, [this] {
        if (pool && gameObject()->activeInHierarchy()) pool->CreateParticle();
    });
}

}  // namespace smile
