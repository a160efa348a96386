/*
 * Swings the emoji over the blocks, tracks the one beneath it and pays out that block's factor
 * when claimed. While _isMove is set, each FixedUpdate moves the emoji and then LookDown records
 * the block in _multiplierBlock. Choose stops the swing and works on that recorded block, Land
 * finishes the drop and raises Multiplier, and Reset prepares the next round.
 */
#include "game_flow/multiplier_emoji.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/join_text.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/time/time.h"

namespace smile {
namespace {
// Canvas units of depth that shrink it by its whole size: the depth swing is about ±8 %.
constexpr float kPerspective = 200;
}  // namespace

void MultiplierEmoji::Awake() {
    _startPos = transform()->localPosition();
    _startRot = transform()->localEulerAngles();
}

void MultiplierEmoji::FixedUpdate() {
    if (!_isMove) return;
    Swing();
    LookDown();
}

void MultiplierEmoji::Swing() {
    const float t = Time::time(), f = frequency;
    // Half the frequency sideways means two depth cycles per full swing: the emoji is farthest at
    // both ends and nearest in the middle. With the default amplitude it goes about 260 units to
    // either side and 16.25 in depth.
    const float half = std::cos(t * f * 0.5f);
    Vector3 p{_startPos.x + amplitude * half * 2, _startPos.y, _startPos.z + amplitude * std::cos(t * f) * 0.125f};
    transform()->SetLocalEulerAngles({_startRot.x, _startRot.y + amplitudeRY * half, _startRot.z + amplitudeRZ * half});
    // Pulls the point back towards the start by the frame's share of a second; the clamp keeps it
    // from overshooting.
    if (const Vector3 d = p - _startPos; Vector3::Dot(d, d) > 1e-10f) p = p + (_startPos - p) * std::clamp(Time::deltaTime(), 0.f, 1.f);
    transform()->SetLocalPosition(p);
    // Farther away (z up) it looks smaller.
    transform()->SetLocalScale(Vector3::one() * (kRestScale * (1 - (p.z - _startPos.z) / kPerspective)));
}

// Straight down from the emoji, among its own blocks only: the level's colliders under the
// screen are not the emoji's business.
void MultiplierEmoji::LookDown() {
    const Vector3 origin = transform()->position();
    MultiplierBlock* hit = nullptr;
    std::optional<float> nearest;
    for (const ObjectRef<MultiplierBlock>& block : blocks) {
        const auto* collider = block ? block->gameObject()->GetComponent<BoxCollider2D>() : nullptr;
        if (!collider || !collider->isActiveAndEnabled()) continue;
        const auto d = collider->WorldShape().Cast({origin.x, origin.y}, {0, -1}, kRayLength);
        if (d && (!nearest || *d < *nearest)) {
            nearest = d;
            hit = block;
        }
    }
    // With no block below, the last one stays chosen and the button keeps its factor. Returning
    // for the same block also avoids restarting its tweens and text at every step.
    if (!hit || hit == _multiplierBlock.get()) return;
    if (_multiplierBlock) _multiplierBlock->ColorEmissionToDef();
    _multiplierBlock = hit;
    hit->SwitchColorEmission();
    if (buttonText) buttonText->SetText(JoinText("CLAIM X", std::to_string(hit->MultiplierValue)));
}

void MultiplierEmoji::Choose() {
    // Stops the swing first, or FixedUpdate would overwrite the position that the tweens below
    // set.
    _isMove = false;
    IsAd = true;
    DeactivateButton.Invoke();
    ObjectRef<MultiplierBlock> block = _multiplierBlock;
    Log::Info(JoinText("X", std::to_string(block->MultiplierValue)));
    block->ColorEmissionToDef();
    for (const ObjectRef<MultiplierBlock>& other : blocks)
        if (other && other != block) other->SwitchColor();
    const Vector3 point = block->Point->position();
    // Flies to 100 units above the landing point; Land covers the rest once this move ends.
    transform()->DOMove(point + Vector3{0, MultiplierBlock::kUnit, 0}, 0.4f).OnComplete(this, [this, block] {
        if (block) Land(block);
    });
}

void MultiplierEmoji::Land(ObjectRef<MultiplierBlock> block) {
    Transform* t = block->transform();
    t->DOLocalMoveY(0.3f * MultiplierBlock::kUnit, 0.3f);
    transform()->DOMove(block->Point->position(), 0.3f).OnComplete(this, [this, block] {
        // The block is checked again, as it may be gone by the time the tween ends.
        if (!block) return;
        if (SparkBurst* sparks = block->ParticleSystem; sparks && !sparks->isPlaying()) sparks->Play();
        gameObject()->SetActive(false);
        transform()->SetLocalPosition(_startPos);
        transform()->SetLocalEulerAngles(_startRot);
        // Raised last, so listeners find the emoji already hidden and back at its start pose.
        Multiplier.Invoke(block->MultiplierValue);
    });
    transform()->DOScale(0.f, 0.5f);
    t->DOLocalMoveY(0.5f * MultiplierBlock::kUnit, 0.5f);
}

void MultiplierEmoji::Reset() {
    transform()->SetLocalScale(Vector3::one() * kRestScale);
    IsAd = false;
    for (const ObjectRef<MultiplierBlock>& block : blocks)
        if (block) block->ColorToDef();
    if (_multiplierBlock) {
        if (SparkBurst* sparks = _multiplierBlock->ParticleSystem; sparks && sparks->isPlaying()) sparks->Stop();
        // ColorToDef restores only the colours, so the height that Land gave the block is undone
        // here.
        Vector3 p = _multiplierBlock->transform()->localPosition();
        p.y = 0;
        _multiplierBlock->transform()->SetLocalPosition(p);
        // Forgetting the block makes LookDown treat the next hit as new, even if it is the same
        // one, and so light it and write the button text again.
        _multiplierBlock = {};
    }
    _isMove = true;
}

}  // namespace smile
