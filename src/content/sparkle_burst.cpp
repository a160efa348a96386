/*
 * Plays a burst whenever the object is enabled: it returns the children to the centre, small and
 * opaque, then starts the tweens that spread, grow, turn and fade them. The reset lets one object
 * be shown repeatedly.
 */
#include "content/sparkle_burst.h"

#include <cmath>
#include <numbers>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/ui/image.h"
#include "platform/tween/shortcuts.h"

namespace smile {

void SparkleBurst::OnEnable() {
    const int n = gameObject()->childCount();
    for (int i = 0; i < n; ++i) {
        GameObject* child = gameObject()->GetChild(i);
        Transform* t = child->transform();
        // Even spokes, every other one shorter, so the burst reads as a ring and not a line.
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        // With radius 190, even children travel 190 and odd ones 123.5.
        const float reach = radius * (i % 2 == 0 ? 1.f : 0.65f);
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalScale({0.4f, 0.4f, 1});
        t->DOLocalMove({reach * std::cos(a), reach * std::sin(a), 0}, seconds);
        t->DOScale(1.f, seconds * 0.4f);
        t->DOLocalRotate({0, 0, 180}, seconds);
        if (auto* image = child->GetComponent<Image>()) {
            image->color.a = 1;
            // At 0.8 seconds the fade waits 0.32 and lasts 0.48, ending with the move.
            DOFade(*image, 0, seconds * 0.6f).SetDelay(seconds * 0.4f);
        }
    }
}

}  // namespace smile
