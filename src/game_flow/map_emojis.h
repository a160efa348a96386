#pragma once
// The pictures that decorate the level map: three sets of seven, one set per map page.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/render/sprite.h"

namespace smile {
using namespace engine;

class MapEmojis : public ComponentOf<MapEmojis, Behaviour> {
public:
    ENGINE_COMPONENT(MapEmojis)

    static ObjectRef<MapEmojis> _instance;

    std::vector<Sprite> emojis;  // at least 21

    void Awake() override;
};

}  // namespace smile
