#pragma once
// Pools of the board's effects: puffs, dust, star puffs, the chests that fly from a cup and
// the light under a held piece. Pooled effects wait out of sight until asked for.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"
#include "platform/render/particle_system.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class SingleCup;
class SingleChestSpawnParticle;
class SpawnController;

class ParticlesManager : public ComponentOf<ParticlesManager, Behaviour> {
public:
    ENGINE_COMPONENT(ParticlesManager)

    static ObjectRef<ParticlesManager> current;
    static ParticlesManager* Current() { return current.get(); }

    ObjectRef<ParticleSystem> StarPuffParticles, PuffParticles, DustParticles;
    ObjectRef<SingleChestSpawnParticle> ChestSpawnParticle;
    ObjectRef<GameObject> Light;
    ObjectRef<GameObject> ParentTransform;
    Vector3 _poolPositionVector{0, -10, -20};  // local to ParentTransform

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // Sends up to `amount` chests from the cup to the free cells, in board order; each cell
    // is kept for its chest and saved as holding it at once. Returns how many fly.
    int StartChestParticle(const SingleCup& cup, int amount);
    int FlyingCount() const { return static_cast<int>(_chestSpawnParticlesMoving.size()); }
    // The board closes: flights stop, their chests wait on their cells in the save.
    void StopFlights();

    void DragLight(Vector3 position);
    void StopLight();
    void MakePuffParticles(Vector3 position);
    void MakeStarPuffParticles(Vector3 position);
    void MakeDustParticles(Vector3 position);

private:
    using Pool = std::vector<ObjectRef<ParticleSystem>>;
    void Fill(Pool& pool, const ParticleSystem* prefab, int count);
    static void PlayFrom(Pool& pool, Vector3 position);
    Vector3 PoolPosition() const;

    Pool _starPuffParticles, _puffParticles, _dustParticles;
    std::vector<ObjectRef<SingleChestSpawnParticle>> _chestSpawnParticles, _chestSpawnParticlesMoving;
    ObjectRef<GameObject> _light;
};

}  // namespace smile::ZindleMetaGame
