/*
 * Launches a burst of pooled stars from one point to another and raises Next when the last one
 * lands. CreateParticle listens to each star before moving it, and CheckStars counts arrivals
 * against the stars launched. Awake has to build the pool first.
 */
#include "game_flow/pool_stars_ui.h"

#include "platform/core/transform.h"

namespace smile {

void PoolStarsUI::Awake() {
    _stars.clear();
    _pool.emplace(_template.get(), poolCount, transform());
    _pool->SetAutoExpand(autoExpand);
}

void PoolStarsUI::CreateParticle() {
    _amoundFinish = 0;
    for (int i = 0; i < poolCount; ++i) {
        StarUI* star = _pool->GetFreeElement();
        if (!star) return;  // exhausted pool: this burst never raises Next
        _stars.push_back(star);
        star->Finish.Add({this, "CheckStars"}, [this](StarUI* s) { CheckStars(s); });
        const Vector3 start = point->position();
        star->transform()->SetPosition(start);
        // Activated before the next turn of the loop: the pool takes an inactive object for a free
        // one and would hand out the same star again.
        star->gameObject()->SetActive(true);
        star->Move(start, movePoint->position());
    }
}

void PoolStarsUI::CheckStars(StarUI* star) {
    ++_amoundFinish;
    star->Finish.Remove({this, "CheckStars"});
    if (_amoundFinish == static_cast<int>(_stars.size())) {
        Next.Invoke();
        _stars.clear();
    }
}

}  // namespace smile
