/*
 * Flies a chest from a cup to a chosen cell, one step for each Move call. StartMoveToSinglePlace
 * fixes the start, the length and the step; Move advances a point along the line and, on arrival,
 * clears the cell's temporary mark and asks the spawn controller for a chest. Cancel clears the
 * mark without spawning. Landing does not hide the object: Hide is a separate call.
 */
#include "meta_game/single_chest_spawn_particle.h"

#include "meta_game/single_cup.h"
#include "meta_game/single_dragable_object.h"
#include "meta_game/single_place.h"
#include "meta_game/spawn_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace smile::ZindleMetaGame {

namespace {
// Flights pass over the resting pieces.
constexpr float kFlightZ = SingleDragableObject::kLiftZ - 0.5f;

Vector3 StandPoint(const SinglePlace& place) {
    const Vector3 p = place.GetPlaceSitPosition();
    return {p.x, p.y, kFlightZ};
}
}  // namespace

SinglePlace* SingleChestSpawnParticle::Target() const { return _selectedPlace.get(); }

void SingleChestSpawnParticle::Hide(Vector3 hidePosition) {
    transform()->SetPosition(hidePosition);
    if (_particle) _particle->Stop(true);
    gameObject()->SetActive(false);
}

void SingleChestSpawnParticle::Cancel(Vector3 hidePosition) {
    if (SinglePlace* place = _selectedPlace.get()) place->IsTempActivator(false);
    _selectedPlace = {};
    _isPlaying = false;
    _isFinished = true;
    Hide(hidePosition);
}

void SingleChestSpawnParticle::StartMoveToSinglePlace(SinglePlace& place, const SingleCup& cup) {
    _selectedPlace = &place;
    _isPlaying = true;
    _isFinished = false;
    const Vector3 from = cup.transform()->position();
    _movementVector = {from.x, from.y, kFlightZ};
    gameObject()->SetActive(true);
    transform()->SetPosition(_movementVector);
    if (_particle) _particle->Play();
    _startDistance = Vector3::Distance(_movementVector, StandPoint(place));
    // The way covered by one Move: 12 units at speed 40 give 0.3, so 40 calls. Speeds below 1
    // count as 1, which avoids a division by zero and lands in a single step.
    _currentSpeed = _startDistance / std::max(1.f, _movementSpeed);
}

void SingleChestSpawnParticle::Move() {
    SinglePlace* place = _selectedPlace.get();
    if (!place || _isFinished) {
        _isFinished = true;
        return;
    }
    const Vector3 target = StandPoint(*place);
    _movementVector = Vector3::MoveTowards(_movementVector, target, _currentSpeed);
    const float remaining = _startDistance > 0 ? Vector3::Distance(_movementVector, target) / _startDistance : 0;
    // Only the drawn position is raised; _movementVector stays on the straight line, so the arc
    // never affects the arrival test. Halfway the lift is 2.2 * 0.8 = 1.76.
    transform()->SetPosition(_movementVector + Vector3{0, _hight * _hightCurve(remaining), 0});
    if ((_movementVector - target).sqrMagnitude() >= 1e-10f) return;
    _isFinished = true;
    _isPlaying = false;
    place->IsTempActivator(false);
    if (_spawnController) _spawnController->SpawnNewChest(1, *place, true);
}

}  // namespace smile::ZindleMetaGame
