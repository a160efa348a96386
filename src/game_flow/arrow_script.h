#pragma once
// The star arrow after the level map. Only the entry the ad front calls so far; the arrow,
// its bar and the flying stars come with it.
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"

namespace smile {
using namespace engine;

class ArrowScript : public ComponentOf<ArrowScript, Behaviour> {
public:
    ENGINE_COMPONENT(ArrowScript)

    static inline ObjectRef<ArrowScript> _instance;

    void Awake() override {
        if (!_instance) _instance = this;
    }
    // The reward of the arrow's video: the stars under the arrow fly to the counter.
    void GetStarsRevarded() {}
};

}  // namespace smile
