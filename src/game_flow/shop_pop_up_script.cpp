/*
 * Runs the pop-up as a chain of tweens, each started when the one before completes: grow, settle,
 * fly beside the icon, then pulse. Update does nothing until the end of the flight sets the timer
 * and jumping; later it starts one fade, which deactivates the object. OnDisable restores the
 * pose, marks the pop-up closed and then calls TurnOnExp, which shows the icon only if that mark
 * is set.
 */
#include "game_flow/shop_pop_up_script.h"

#include "ads/video_script.h"
#include "game_flow/shop_script.h"
#include "platform/core/transform.h"
#include "platform/render/ui/canvas_group.h"
#include "platform/tween/shortcuts.h"

namespace smile {

void ShopPopUpScript::OnEnable() {
    Transform* t = transform();
    startPos = t->localPosition();
    t->SetLocalScale({0.6f, 0.6f, 1});
    t->DOScale(1.1f, 0.4f).OnComplete(this, [this] {
        transform()->DOScale(1.f, 0.2f).OnComplete(this, [this] {
            const Vector3 icon = shopIcon->transform()->localPosition();
            transform()->DOLocalMove(icon + kBesideIcon, 0.5f).OnComplete(this, [this] {
                liveTimer = VideoScript::GetTimestamp();
                jumping = true;
                Pulse();
            });
        });
    });
}

void ShopPopUpScript::Pulse() {
    transform()->DOScale(1.03f, 0.4f).OnComplete(this, [this] {
        transform()->DOScale(1.f, 0.6f).OnComplete(this, [this] {
            if (jumping) Pulse();
        });
    });
}

// The whole pop-up fades, its words with its plate.
void ShopPopUpScript::Update() {
    // fading_ stops later frames from starting a second fade while the first waits. The object
    // goes about 2 + 1.2 + 0.3 = 3.5 s after it lands.
    if (!jumping || fading_ || VideoScript::GetTimestamp() - liveTimer < kShownMillis) return;
    fading_ = true;
    DOFade(*gameObject()->GetComponent<CanvasGroup>(), 0, 0.3f).SetDelay(1.2f).OnComplete(this, [this] {
        gameObject()->GetComponent<CanvasGroup>()->alpha = 1;
        gameObject()->SetActive(false);
    });
}

// Hidden early (the album opened), it must come back whole next time.
void ShopPopUpScript::OnDisable() {
    transform()->DOKill();
    if (auto* group = gameObject()->GetComponent<CanvasGroup>()) {
        DOTween::Kill(*group);
        group->alpha = 1;
    }
    jumping = false;
    fading_ = false;
    transform()->SetLocalScale({1, 1, 1});
    transform()->SetLocalPosition(startPos);
    ShopScript::popUpClosed = true;
    if (ShopScript::_instance) ShopScript::_instance->TurnOnExp();
}

}  // namespace smile
