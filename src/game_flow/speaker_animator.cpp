/*
 * Turns a state name into a tween sequence on the object's own transform. Play passes through Rest
 * before it starts, so each run begins from the scale Awake recorded, even when it cuts another
 * short.
 */
#include "game_flow/speaker_animator.h"

#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/tween/dotween.h"

namespace smile {

namespace {
constexpr const char* kSoundAnim = "Sound_anim";
constexpr const char* kLayerPrefix = "Base Layer.";
}  // namespace

void SpeakerAnimator::Awake() { restScale_ = transform()->localScale(); }

void SpeakerAnimator::OnDisable() { Rest(); }

// Tweens are killed first, as a running one would overwrite the restored scale. Rotation goes to
// zero, not to a recorded value, so the speaker is expected to stand unrotated.
void SpeakerAnimator::Rest() {
    DOTween::Kill(*transform());
    transform()->SetLocalScale(restScale_);
    transform()->SetLocalEulerAngles({});
    state_.clear();
}

void SpeakerAnimator::Play(const std::string& stateName) {
    std::string name = stateName;
    if (name.starts_with(kLayerPrefix)) name.erase(0, std::string(kLayerPrefix).size());
    if (name != kSoundAnim) {
        Log::Warn("SpeakerAnimator: no state named " + stateName);
        return;
    }
    // Rest clears state_, so the new name is set after it.
    Rest();
    state_ = name;
    // The two scale steps last 0.12 + 0.33 = 0.45 s, which is kLength; change them together.
    Transform* t = transform();
    // A quick swell with a wiggle, then a springy settle back to rest.
    DOTween::Sequence(t)
        .Append(t->DOScale(restScale_ * 1.25f, 0.12f))
        .Join(t->DOLocalRotate({0, 0, 12}, 0.06f))
        .Append(t->DOScale(restScale_, 0.33f).SetEase(Ease::OutBack))
        .Insert(0.06f, t->DOLocalRotate({0, 0, -10}, 0.12f))
        .Insert(0.18f, t->DOLocalRotate({0, 0, 0}, 0.15f))
        .OnComplete([this] { state_.clear(); });
}

}  // namespace smile
