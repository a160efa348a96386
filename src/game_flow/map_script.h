#pragma once
// The level map shown every fifth level. So far only the reward flag the game flow reads;
// the stops and their reveal come with the map.
#include "platform/core/behaviour.h"

namespace smile {
using namespace engine;

class MapScript : public ComponentOf<MapScript, Behaviour> {
public:
    ENGINE_COMPONENT(MapScript)

    bool doRewardStart = false;  // the next stop carries an emoji: leaving opens the star arrow
};

}  // namespace smile
