#pragma once
// A burst of flying stars from a small pool; `Next` is raised once every star of the burst
// has arrived.
#include <optional>
#include <vector>

#include "game_flow/pool_mono.h"
#include "game_flow/star_ui.h"
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/event.h"

namespace smile {
using namespace engine;

class PoolStarsUI : public ComponentOf<PoolStarsUI, Behaviour> {
public:
    ENGINE_COMPONENT(PoolStarsUI)

    int poolCount = 3;
    bool autoExpand = false;
    ObjectRef<StarUI> _template;  // "template" is a C++ keyword
    ObjectRef<Transform> point;
    ObjectRef<Transform> movePoint;
    Event<> Next;

    PoolStarsUI() = default;
    // A copy gets its own pool when it awakes, and starts with nobody listening.
    PoolStarsUI(const PoolStarsUI& other)
        : ComponentOf(other),
          poolCount(other.poolCount),
          autoExpand(other.autoExpand),
          _template(other._template),
          point(other.point),
          movePoint(other.movePoint) {}

    void Awake() override;
    void CreateParticle();

    std::optional<PoolMono<StarUI>> _pool;
    std::vector<ObjectRef<StarUI>> _stars;
    int _amoundFinish = 0;

private:
    void CheckStars(StarUI* star);
};

}  // namespace smile
