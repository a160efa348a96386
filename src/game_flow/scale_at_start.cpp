#include "game_flow/scale_at_start.h"

#include "platform/core/transform.h"
#include "platform/tween/dotween.h"

namespace smile {

void ScaleAtStart::Awake() { initScale = transform()->localScale().x; }

void ScaleAtStart::OnEnable() {
    Transform* t = transform();
    DOTween::Kill(*t);  // shown again mid-pop: start over rather than fight the old tweens
    t->SetLocalScale(Vector3{1, 1, 1} * (0.7f * initScale));
    DOTween::Sequence(t)
        .AppendInterval(Delay())
        .Append(t->DOScale(1.1f * initScale, 0.5f))
        .Append(t->DOScale(initScale, 0.4f));
}

}  // namespace smile
