/*
 * Ties an endless coroutine to the time the object is enabled: it waits, puts the bulbs out, then
 * lights the even and the odd ones by turns.
 */
#include "game_flow/garland.h"

#include "platform/core/game_object.h"

namespace smile {

void Garland::OnEnable() {
    // The bulbs stay dark for the first kStep, since the routine waits before it lights.
    AllOff();
    lightRoutine_ = StartCoroutine(Light());
}

void Garland::OnDisable() { StopCoroutine(lightRoutine_); }

Coroutine Garland::Light() {
    for (;;) {
        for (int step = 0; step < kSteps; ++step) {
            co_await WaitForSeconds(kStep);
            AllOff();
            LightFrom(step % 2);
        }
    }
}

void Garland::AllOff() {
    for (auto& light : lights) light->gameObject()->SetActive(false);
}

void Garland::LightFrom(int first) {
    for (std::size_t i = static_cast<std::size_t>(first); i < lights.size(); i += 2)
        lights[i]->gameObject()->SetActive(true);
}

}  // namespace smile
