#pragma once
// A chest on the board. Chests merge like emojis; a top-level chest (`_isMax`) is not
// dragged: pressed, it opens and offers a chest reward, then leaves its cell.
#include "meta_game/single_dragable_object.h"
#include "platform/render/particle_system.h"

namespace smile::ZindleMetaGame {

class SingleChest : public ComponentOf<SingleChest, SingleDragableObject> {
public:
    ENGINE_COMPONENT(SingleChest)

    ObjectRef<ParticleSystem> PuffParticle, ShineParticle;
    float _animationDelay = 0.7f;
    float _particleDelay = 0.7f;
    float _destroyDelay = 2;
    bool _isMax = false;

    void Start() override;
    void OnDestroy() override;
    bool CanPickUp() override;
    bool IsOpening() const { return _isOpening; }
    void MakeChestReward();
    void MakePufParticle();
    void ShowUI();
    void DestroyObject();

private:
    bool _isOpening = false;
    bool _offerShown = false;
};

}  // namespace smile::ZindleMetaGame
