/*
 * Carries a board piece through probing, dragging, dropping and its effects. A drag goes from
 * PickUpObject through DragObject to PlaceCharacter or PlaceCharacterBack: DragObject records what
 * lies below in member fields, and PlaceCharacter acts on the last record without probing again.
 * _sitingPlace keeps naming the home cell during the drag, so a refused drop can return there. A
 * positive glow speed also marks the piece as merging, which blocks the base pick-up test and
 * keeps EnableCollider from switching the collider on.
 */
#include "meta_game/single_dragable_object.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "meta_game/emoji_move_effects_manager.h"
#include "meta_game/meta_game_manager.h"
#include "meta_game/particles_manager.h"
#include "meta_game/single_garbage_can.h"
#include "meta_game/single_place.h"
#include "meta_game/trashcan.h"
#include "platform/core/game_object.h"
#include "platform/core/join_text.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/time/time.h"
#include "platform/tween/dotween.h"

namespace smile::ZindleMetaGame {

namespace {
constexpr float kProbeLength = 100;
// The speed is in radians per second: 38 gives about six full swings a second, each reaching 7
// degrees to both sides.
constexpr float kShakeDegrees = 7, kShakeSpeed = 38;
// A held piece draws over the board and over every resting piece.
constexpr int kLiftedOrder = 20;
// The shadow falls a little below the piece, further when it is lifted.
constexpr Vector3 kRestShadow{0.05f, -0.5f, 0}, kLiftShadow{0.2f, -0.8f, 0};

// One decimal, ties to even, in its shortest form: 1.25 → "1.2", 2.0 → "2".
std::string OneDecimal(float value) {
    const float rounded = std::nearbyint(value * 10) / 10;
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, rounded);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(rounded);
}

}  // namespace

std::string SingleDragableObject::PriceText(int money) {
    if (money < 1000) return JoinText("+", std::to_string(money));
    // The unit is chosen before rounding: 999 gives "+999", 1250 gives "+1.2K" and 2000000 gives
    // "+2M". Zero and negative amounts take the first branch, and SetPriceText hides their label.
    if (money < 1000000) return JoinText("+", OneDecimal(static_cast<float>(money) / 1000.f), "K");
    return JoinText("+", OneDecimal(static_cast<float>(money) / 1000000.f), "M");
}

void SingleDragableObject::SetPriceText() {
    if (!_moneyEffectText) return;
    _moneyEffectText->SetText(PriceText(_moneyPerTime));
    _moneyEffectText->SetEnabled(_moneyPerTime > 0);
}

// Adding the returned amount to a balance is the caller's part; the yield is returned even when
// there is no label to animate.
int SingleDragableObject::GenerateMoney() {
    if (_moneyPerTime > 0 && _moneyEffectText)
        _moneyEffectText->transform()->DOPunchScale({0.5f, 0.5f, 0}, 0.45f, 5);
    return _moneyPerTime;
}

void SingleDragableObject::Start() {
    SetPriceText();
    // A piece placed by hand in the scene finds its cell itself.
    if (!_sitingPlace)
        if (SinglePlace* place = GetFloorDown(); place && !place->IsBusy()) PlaceOn(*place);
    MoveShadow();
}

// Makes `place` the home cell and moves the piece there before TakePlace is called. The cell it
// came from is not touched, so a move between cells has to save that one separately, as
// PlaceCharacter does.
void SingleDragableObject::PlaceOn(SinglePlace& place) {
    _sitingPlace = &place;
    const Vector3 p = place.GetPlaceSitPosition();
    transform()->SetPosition({p.x, p.y, kRestZ});
    place.TakePlace(*this);
    FastShadowPlacement();
}

void SingleDragableObject::Update() {
    if (!_rigTransform) return;
    // The time falls back to 0 whenever the piece is still, so each shake starts from the upright
    // position. The angle is written every frame, which overrides any other rotation given to the
    // rig.
    _shakeTime = _isShaking ? _shakeTime + Time::deltaTime() : 0;
    const float angle = _isShaking ? kShakeDegrees * std::sin(_shakeTime * kShakeSpeed) : 0;
    _rigTransform->SetLocalEulerAngles({0, 0, angle});
}

void SingleDragableObject::FixedUpdate() {
    if (_currentemisionChangeSpeed > 0) ExecuteEffect();
}

// Casts along +z and asks the first hit that does not belong to a piece for a T. Pieces are
// skipped because the dragged one, or one resting on a cell, would otherwise hide the board. The
// search ends at that first hit even if it has no T, so an object in front of a cell hides the
// cell.
template <class T>
T* SingleDragableObject::ProbeDown(float above, float length) const {
    // Subtracting from z moves the origin towards the camera: a piece resting at -0.3 probes from
    // -0.5 with `above` 0.2.
    const Vector3 origin = transform()->position() + Vector3{0, 0, -above};
    for (const RaycastHit& hit : Physics::RaycastAll(Ray{origin, {0, 0, 1}}, length)) {
        Transform* t = hit.transform();
        if (!t || t->gameObject()->GetComponentInParent<SingleDragableObject>()) continue;
        return t->gameObject()->GetComponent<T>();
    }
    return nullptr;
}

SinglePlace* SingleDragableObject::GetFloorDown() {
    _tempSelectedPlace = ProbeDown<SinglePlace>(0.2f, kProbeLength);
    return _tempSelectedPlace.get();
}

// The result also stays in _tempTrashcan, which PlaceCharacter reads at the drop; that is why
// DragObject can ignore the return value.
Trashcan* SingleDragableObject::GetTrashcanDown() {
    _tempTrashcan = ProbeDown<Trashcan>(0.2f, kProbeLength);
    return _tempTrashcan.get();
}

SingleGarbageCan* SingleDragableObject::GetGarbageDown() {
    _garbageCan = ProbeDown<SingleGarbageCan>(0.2f, kProbeLength);
    return _garbageCan.get();
}

// Reads the piece's position and _isPickedUp, so callers update both first; otherwise the shadow
// is drawn for the previous state.
void SingleDragableObject::MoveShadow() {
    if (!ShadowTransform) return;
    const Vector3 p = transform()->position();
    const Vector3 offset = _isPickedUp ? kLiftShadow : kRestShadow;
    // The shadow lies on the board, just above its surface.
    ShadowTransform->SetPosition({p.x + offset.x, p.y + offset.y, -0.05f});
    const float s = _isPickedUp ? 0.85f : 1.f;
    ShadowTransform->SetLocalScale({s, s, 1});
}

void SingleDragableObject::FastShadowPlacement() { MoveShadow(); }

void SingleDragableObject::SetLifted(bool lifted) {
    // The orders are shifted, not set, so a repeated call would shift them twice. With this guard
    // a renderer at 3 goes to 23 and back to 3. One added to the piece while it is lifted would be
    // lowered without having been raised.
    if (lifted == _isLifted) return;
    _isLifted = lifted;
    for (SpriteRenderer* r : gameObject()->GetComponentsInChildren<SpriteRenderer>(true))
        r->sortingOrder += lifted ? kLiftedOrder : -kLiftedOrder;
}

void SingleDragableObject::EnableCollider(bool state) {
    // A merging piece keeps its collider off even when `state` is true.
    if (auto* c = gameObject()->GetComponent<Collider>()) c->SetEnabled(state && _currentemisionChangeSpeed == 0);
}

SinglePlace* SingleDragableObject::GetSelectedPlace() const { return _selectedPlace.get(); }
SinglePlace* SingleDragableObject::GetSitingPlace() const { return _sitingPlace.get(); }

void SingleDragableObject::PickUpObject() {
    // The cell is told that its piece was lifted, but _sitingPlace is kept as the way home.
    if (SinglePlace* place = _sitingPlace.get()) place->LiftPlace();
    _isPickedUp = true;
    const Vector3 p = transform()->position();
    transform()->SetPosition({p.x, p.y, kLiftZ});
    SetLifted(true);
    if (_rigTransform) _rigTransform->DOScale(1.15f, 0.12f);
    MoveShadow();
}

void SingleDragableObject::DragObject(Vector3 inputPosition) {
    // The move comes before the probes, which start from the piece's position. The z is kept, so
    // dragging does not change the lift.
    if (_isPickedUp) transform()->SetPosition({inputPosition.x, inputPosition.y, transform()->position().z});
    SinglePlace* under = GetFloorDown();
    GetTrashcanDown();
    SingleGarbageCan* can = GetGarbageDown();
    MoveShadow();

    // The can opens once on entry and closes once on leaving, since _selectedGarbageCan remembers
    // it between calls. Cups never select a can, so they cannot be thrown away by a drop.
    if (can && _type != DragAbleType::Cup && !_selectedGarbageCan) {
        _selectedGarbageCan = can;
        can->Open();
        _isGarbageCanSelected = true;
    } else if ((!can || _type == DragAbleType::Cup) && _selectedGarbageCan) {
        _selectedGarbageCan->Close();
        _selectedGarbageCan = {};
        _isGarbageCanSelected = false;
    }

    // An unequal piece keeps an earlier merge in force (a near miss still merges), but not a
    // free cell crossed on the way: dropped there, the piece goes home.
    // A cell kept for a chest in flight takes nothing else.
    if (under && under->IsTemp()) under = nullptr;
    // A busy cell is refused only if it cannot merge with this piece; the return below then leaves
    // the earlier target, its highlight and the shaking as they were.
    const bool refused = under && under->IsBusy() && !under->CanMerge(*this);
    if (refused && _canUpgrade) return;
    if (!under || refused) {
        StopShaking();
        // _selectedPlace itself is kept; the two flags cleared below are what stop PlaceCharacter
        // from using it as a target.
        if (_selectedPlace) _selectedPlace->SelectPlace(false);
        _newPlaceSelected = false;
        _canUpgrade = false;
        return;
    }
    if (under->IsBusy()) {
        StartShaking();
        _canUpgrade = true;
    } else {
        StopShaking();
        _canUpgrade = false;
    }
    _newPlaceSelected = true;
    if (_selectedPlace && _selectedPlace.get() != under) _selectedPlace->SelectPlace(false);
    _selectedPlace = under;
    under->SelectPlace(true);
}

// Settles the drop by the first case that applies: garbage can, merge, trashcan, free cell, home.
void SingleDragableObject::PlaceCharacter() {
    if (_isGarbageCanSelected) {
        ThrowInGarbage();
        return;
    }
    _isPickedUp = false;
    StopShaking();
    SetLifted(false);
    if (_rigTransform) _rigTransform->DOScale(1, 0.12f);
    // Copied now because PlaceOn overwrites _sitingPlace, and the old cell still has to be saved
    // after a move.
    SinglePlace* from = _sitingPlace.get();
    SinglePlace* target = _selectedPlace.get();
    Trashcan* trash = _tempTrashcan.get();
    // The piece is only stood on the target here, without TakePlace. _canUpgrade and
    // _selectedPlace stay set, so CanMerge and GetSelectedPlace still report the merge after the
    // drop.
    if (_canUpgrade && target) {
        const Vector3 p = target->GetPlaceSitPosition();
        transform()->SetPosition({p.x, p.y, kRestZ});
        target->SelectPlace(false);
    } else if (trash && _type != DragAbleType::Cup) {
        if (target) target->SelectPlace(false);
        if (from) from->SavePlace();
        trash->TakePlace(*this);
    } else if (_newPlaceSelected && target) {
        PlaceOn(*target);
        target->SelectPlace(false);
        // The new cell is saved first: a crash between the two writes doubles, never loses.
        if (from && from != target) from->SavePlace();
    } else {
        PlaceCharacterBack();
        return;
    }
    MoveShadow();
}

void SingleDragableObject::PlaceCharacterBack() {
    StopShaking();
    _isPickedUp = false;
    SetLifted(false);
    if (_rigTransform) _rigTransform->DOScale(1, 0.12f);
    if (SinglePlace* from = _sitingPlace.get()) {
        // PlaceOn takes the home cell again, which PickUpObject had lifted the piece from. A piece
        // without a home cell stays where it was let go.
        PlaceOn(*from);
        from->SelectPlace(false);
    }
    if (_selectedPlace) _selectedPlace->SelectPlace(false);
    MoveShadow();
}

void SingleDragableObject::ThrowInGarbage() {
    SingleGarbageCan* can = _selectedGarbageCan.get();
    _isPickedUp = false;
    // The piece lives on for another second while it shrinks, so its yield is cleared first;
    // GenerateMoney returns 0 from here on.
    _moneyPerTime = 0;
    SetPriceText();
    EnableCollider(false);
    if (_selectedPlace) _selectedPlace->SelectPlace(false);
    if (SinglePlace* from = _sitingPlace.get()) from->SavePlace();
    if (can) {
        can->Dispose();
        if (Transform* into = can->GetPlaceTransform()) transform()->DOMove(into->position(), 0.25f);
    }
    // The shrinking ends after 0.2 + 0.5 = 0.7 seconds, before the object is destroyed at 1
    // second. The merge check is asked for at 1.1 seconds, so that it no longer counts this piece.
    transform()->DOScale(0, 0.5f).SetDelay(0.2f).SetEase(Ease::InBack);
    if (ShadowTransform) ShadowTransform->gameObject()->SetActive(false);
    if (MetaGameManager* manager = MetaGameManager::Current()) manager->CheckIfCanMergeFurtherWithDelay(1.1f);
    GameObject::Destroy(gameObject(), 1);
}

void SingleDragableObject::DestroyObject() { GameObject::Destroy(gameObject()); }

void SingleDragableObject::StopShaking() { _isShaking = false; }

void SingleDragableObject::MakeSpawnEffect() {
    if (_rigTransform) {
        _rigTransform->SetLocalScale({0, 0, 1});
        _rigTransform->DOScale(1, 0.4f).SetEase(Ease::OutBack);
    }
    // Both calls wait until the 0.4 second growth is over, so the dust appears when the piece has
    // its full size.
    Invoke("FastShadowPlacement", 0.5f, [this] { FastShadowPlacement(); });
    Invoke("MakeDustParticles", 0.5f, [this] { MakeDustParticles(); });
}

void SingleDragableObject::MakeLilMergeSpawnEffect() {
    if (_rigTransform) {
        _rigTransform->SetLocalScale({0.6f, 0.6f, 1});
        _rigTransform->DOScale(1, 0.35f).SetEase(Ease::OutBack);
    }
    Invoke("MakePuffParticles", 0.05f, [this] { MakePuffParticles(); });
    Invoke("MakeDustParticles", 0.2f, [this] { MakeDustParticles(); });
}

void SingleDragableObject::MakeMergeSpawnEffect() {
    MakeLilMergeSpawnEffect();
    Invoke("MakeNewMeregeSpawnEffect", 0.02f, [this] { MakeNewMeregeSpawnEffect(); });
}

void SingleDragableObject::MakeNewMeregeSpawnEffect() {
    if (EmojiMoveEffectsManager* effects = EmojiMoveEffectsManager::Current(); effects && _rigTransform)
        effects->MakeHoopEffect(*this, *_rigTransform, ShadowTransform.get());
}

void SingleDragableObject::MakeJumpEffect() {
    if (_rigTransform) _rigTransform->DOPunchScale({0.2f, 0.2f, 0}, 0.3f, 6);
    Invoke("MakeDustParticles", 0.05f, [this] { MakeDustParticles(); });
}

// The two pieces stand on one cell: they swing apart and meet in its middle.
void SingleDragableObject::MergeMove(float towardX, float seconds) {
    if (!_rigTransform) return;
    _rigTransform->SetLocalPosition({towardX, 0, 0});
    // InBack first runs a little past its starting point: a piece at -0.6 swings further out
    // before it comes to 0. Only the rig moves, so the piece itself stays on its cell.
    _rigTransform->DOLocalMove({0, 0, 0}, seconds).SetEase(Ease::InBack);
    _rigTransform->DOScale(0.8f, seconds);
}

void SingleDragableObject::MakeMergeAnimationA() {
    // Setting the speed also makes IsMerging true, and no method of this class sets it back to 0.
    // With the default values the step is 0.025, so the glow is full after 40 physics steps; the
    // little merge adds 0.1 and needs 10.
    SetGlowSpeed(_emisionSlowChangeSpeed * 10);
    MergeMove(-0.6f, 0.85f);
}
void SingleDragableObject::MakeMergeAnimationB() {
    SetGlowSpeed(_emisionSlowChangeSpeed * 10);
    MergeMove(0.6f, 0.85f);
}
void SingleDragableObject::MakeLittleMergeAnimationA() {
    SetGlowSpeed(_emisionFastChangeSpeed);
    MergeMove(-0.45f, 0.3f);
}
void SingleDragableObject::MakeLittleMergeAnimationB() {
    SetGlowSpeed(_emisionFastChangeSpeed);
    MergeMove(0.45f, 0.3f);
}

void SingleDragableObject::ExecuteEffect() {
    _emisionIntensity += _currentemisionChangeSpeed;
    _emmisionColorChangeTime += _currentemisionChangeSpeed;
    if (!_glow) return;
    _glow->SetEnabled(true);
    // The sum goes on growing past 1, so it is clamped before scaling; the glow's alpha stops at
    // 0.9.
    _glow->color.a = std::clamp(_emmisionColorChangeTime, 0.f, 1.f) * 0.9f;
}

void SingleDragableObject::MakePuffParticles() {
    // The rig's position is preferred because merge animations shift the rig away from the piece's
    // own position.
    if (ParticlesManager* particles = ParticlesManager::Current())
        particles->MakePuffParticles(_rigTransform ? _rigTransform->position() : transform()->position());
}

void SingleDragableObject::MakeStarPuffParticles() {
    if (ParticlesManager* particles = ParticlesManager::Current())
        particles->MakeStarPuffParticles(_rigTransform ? _rigTransform->position() : transform()->position());
}

void SingleDragableObject::MakeDustParticles() {
    // Dust is started by delayed calls, and the piece may have been lifted off the board in the
    // meantime.
    if (_isPickedUp) return;
    if (ParticlesManager* particles = ParticlesManager::Current()) particles->MakeDustParticles(transform()->position() + Vector3{0, -0.45f, 0});
}

}  // namespace smile::ZindleMetaGame
