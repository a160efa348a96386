/*
 * Makes the board's effects once in Start and reuses them, so play itself creates no objects.
 * One-shot effects go through PlayFrom, which picks an idle system, while a chest sent by
 * StartChestParticle also joins a moving list that FixedUpdate advances and prunes. Finished
 * chests return to the pool position, and StopFlights empties the moving list early.
 */
#include "meta_game/particles_manager.h"

#include "meta_game/single_chest_spawn_particle.h"
#include "meta_game/single_cup.h"
#include "meta_game/single_place.h"
#include "meta_game/spawn_controller.h"
#include "platform/core/statics.h"
#include "platform/core/transform.h"

namespace smile::ZindleMetaGame {

ObjectRef<ParticlesManager> ParticlesManager::current;
namespace {
// Clears the static reference on a statics reset, so it does not outlast the instance it named.
const bool kResetCurrent = Statics::OnReset([] { ParticlesManager::current = {}; });
constexpr int kPuffs = 3, kDusts = 16, kStarPuffs = 3, kChests = 5;
}  // namespace

// The offset is local to the parent; without a parent it is used as a world position.
Vector3 ParticlesManager::PoolPosition() const {
    return ParentTransform ? ParentTransform->transform()->TransformPoint(_poolPositionVector) : _poolPositionVector;
}

// Pooled systems stay active but stopped, so PlayFrom needs only to move and play one. A missing
// template leaves the pool empty, and its effect is then skipped.
void ParticlesManager::Fill(Pool& pool, const ParticleSystem* prefab, int count) {
    if (!prefab) return;
    for (int i = 0; i < count; ++i) {
        auto* p = GameObject::Instantiate(*prefab, ParentTransform.get());
        p->gameObject()->SetActive(true);
        p->transform()->SetPosition(PoolPosition());
        p->Stop(true);
        pool.emplace_back(p);
    }
}

void ParticlesManager::Awake() { current = this; }

// The pools are made once the scene has set the templates.
void ParticlesManager::Start() {
    Fill(_puffParticles, PuffParticles.get(), kPuffs);
    Fill(_dustParticles, DustParticles.get(), kDusts);
    Fill(_starPuffParticles, StarPuffParticles.get(), kStarPuffs);
    if (const SingleChestSpawnParticle* prefab = ChestSpawnParticle.get())
        for (int i = 0; i < kChests; ++i) {
            auto* c = GameObject::Instantiate(*prefab, ParentTransform.get());
            c->_spawnController = gameObject()->GetComponent<SpawnController>();
            c->Hide(PoolPosition());
            _chestSpawnParticles.emplace_back(c);
        }
    if (const GameObject* light = Light.get()) {
        _light = GameObject::Instantiate(*light, ParentTransform.get());
        _light->SetActive(false);
    }
}

void ParticlesManager::OnDestroy() {
    // Another instance may have taken over in its Awake; its reference must survive this one's
    // end.
    if (current.get() == this) current = {};
}

// The count is bounded by the amount, the free cells and the idle chests: with five chests idle, a
// request for seven sends at most five. It relies on a chest reporting IsPlaying once it is sent,
// or the search would pick the same one again.
int ParticlesManager::StartChestParticle(const SingleCup& cup, int amount) {
    auto* spawn = gameObject()->GetComponent<SpawnController>();
    if (!spawn || !spawn->HasFreePlace() || _chestSpawnParticles.empty()) return 0;
    int sent = 0;
    for (SinglePlace* place : spawn->GetFreePlacesList(amount)) {
        SingleChestSpawnParticle* particle = nullptr;
        for (const auto& c : _chestSpawnParticles)
            if (c && !c->IsPlaying()) {
                particle = c.get();
                break;
            }
        // Taking over a chest in flight would strand the cell it was going to.
        if (!particle) break;
        // Saved before it lands: closing the board or a crash mid-flight keeps the chest.
        place->IsTempActivator(true);
        place->SaveAs(1, DragAbleType::Chest);
        particle->StartMoveToSinglePlace(*place, cup);
        _chestSpawnParticlesMoving.emplace_back(particle);
        ++sent;
    }
    return sent;
}

void ParticlesManager::FixedUpdate() {
    // Walks backwards so that erasing an entry shifts only those already handled. A chest that no
    // longer exists is dropped from the list too.
    for (int i = static_cast<int>(_chestSpawnParticlesMoving.size()) - 1; i >= 0; --i) {
        SingleChestSpawnParticle* p = _chestSpawnParticlesMoving[static_cast<std::size_t>(i)].get();
        if (p) p->Move();
        if (p && !p->IsFinished()) continue;
        if (p) p->Hide(PoolPosition());
        _chestSpawnParticlesMoving.erase(_chestSpawnParticlesMoving.begin() + i);
    }
}

void ParticlesManager::StopFlights() {
    for (const auto& p : _chestSpawnParticlesMoving)
        if (p) p->Cancel(PoolPosition());
    _chestSpawnParticlesMoving.clear();
}

void ParticlesManager::PlayFrom(Pool& pool, Vector3 position) {
    if (pool.empty()) return;
    // The last system is the fallback when all are busy: with three puffs playing, a fourth
    // request moves the third to the new position.
    ParticleSystem* chosen = pool.back().get();
    for (const auto& p : pool)
        if (p && !p->isPlaying()) {
            chosen = p.get();
            break;
        }
    if (!chosen) return;
    chosen->transform()->SetPosition(position);
    chosen->Play();
}

void ParticlesManager::MakePuffParticles(Vector3 position) { PlayFrom(_puffParticles, position); }
void ParticlesManager::MakeStarPuffParticles(Vector3 position) { PlayFrom(_starPuffParticles, position); }
void ParticlesManager::MakeDustParticles(Vector3 position) { PlayFrom(_dustParticles, position); }

void ParticlesManager::DragLight(Vector3 position) {
    if (!_light) return;
    _light->SetActive(true);
    _light->transform()->SetPosition(position);
}

// Parks the light at the pool position as well as hiding it; DragLight switches it on again.
void ParticlesManager::StopLight() {
    if (!_light) return;
    _light->transform()->SetPosition(PoolPosition());
    _light->SetActive(false);
}

}  // namespace smile::ZindleMetaGame
