/*
 * Throws the child objects outwards, evenly spaced round a circle. Play puts each child back at
 * the centre and starts its tweens, while Stop kills them and hides the children. isPlaying only
 * compares the game time with _endTime, so it turns false without a callback when the burst is
 * over.
 */
#include "game_flow/spark_burst.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/ui/image.h"
#include "platform/time/time.h"
#include "platform/tween/dotween.h"
#include "platform/tween/shortcuts.h"

namespace smile {

void SparkBurst::OnEnable() {
    if (playOnEnable) Play();
}

void SparkBurst::Play() {
    const int n = gameObject()->childCount();
    for (int i = 0; i < n; ++i) {
        GameObject* spark = gameObject()->GetChild(i);
        // The half step centres each spark in its sector: four sparks fly at 45, 135, 225 and 315
        // degrees. Without children the loop, and so the division, is skipped.
        const float angle = 6.2831853f * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        Transform* t = spark->transform();
        spark->SetActive(true);
        t->SetLocalPosition(Vector3::zero());
        t->SetLocalScale(Vector3::one() * 0.4f);
        t->DOLocalMove(Vector3{std::cos(angle), std::sin(angle), 0} * distance, seconds);
        t->DOScale(1.f, seconds * 0.5f);
        if (auto* image = spark->GetComponent<Image>()) {
            image->color.a = 1;
            DOFade(*image, 0, seconds).SetEase(Ease::InQuad);
        }
    }
    _endTime = Time::time() + seconds;
}

void SparkBurst::Stop() {
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        GameObject* spark = gameObject()->GetChild(i);
        DOTween::Kill(*spark->transform());
        if (auto* image = spark->GetComponent<Image>()) DOTween::Kill(*image);
        spark->SetActive(false);
    }
    _endTime = 0;
}

bool SparkBurst::isPlaying() const { return Time::time() < _endTime; }

}  // namespace smile
