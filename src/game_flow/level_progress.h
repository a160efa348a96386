#pragma once
// The bar under the level's title: how far the player is through the level's lines. It
// fills as lines are placed and empties when a restart takes them away.
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"

namespace engine {
class Image;
}

namespace smile {
using namespace engine;

class LevelProgress : public ComponentOf<LevelProgress, Behaviour> {
public:
    ENGINE_COMPONENT(LevelProgress)

    ObjectRef<Image> fill;
    // Share of the distance to the new fill covered per second, so a line's step reads.
    float speed = 8;

    void OnEnable() override;
    void Update() override;

    // Lines placed over lines in a full answer, 0 to 1, for the level in play.
    static float Share();
};

}  // namespace smile
