/*
 * Grows the object from 0.6 to 1.1, settles it at 1, then pulses it by chaining tweens.
 */
#include "game_flow/open_pop_up_jmp.h"

#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace smile {

void OpenPopUpJmp::OnEnable() {
    jumping = false;
    transform()->SetLocalScale({0.6f, 0.6f, 1});
    transform()->DOScale(1.1f, 0.4f).OnComplete(this, [this] {
        transform()->DOScale(1.f, 0.2f).OnComplete(this, [this] {
            jumping = true;
            Pulse();
        });
    });
}

void OpenPopUpJmp::Pulse() {
    transform()->DOScale(1.12f, 0.5f).OnComplete(this, [this] {
        transform()->DOScale(1.f, 0.5f).OnComplete(this, [this] {
            // Each pulse starts the next, one per second, until OnDisable clears the flag and
            // kills the running tween.
            if (jumping) Pulse();
        });
    });
}

void OpenPopUpJmp::OnDisable() {
    jumping = false;
    transform()->DOKill();
}

}  // namespace smile
