/*
 * Turns the can's open and closed states into short lid tweens, and follows a disposal with a
 * punch of the whole can and a delayed particle burst.
 */
#include "meta_game/single_garbage_can.h"

#include "platform/tween/dotween.h"

namespace smile::ZindleMetaGame {

namespace {
constexpr float kOpenAngle = 35;
}

void SingleGarbageCan::Open() {
    _isOpen = true;
    if (!lid) return;
    // Ends the tweens still running on the lid, so a quick open and close do not pull it two ways.
    DOTween::Kill(*lid);
    lid->DOLocalRotate({0, 0, kOpenAngle}, 0.15f);
    lid->DOLocalMoveY(0.75f, 0.15f);
}

void SingleGarbageCan::Close() {
    _isOpen = false;
    if (!lid) return;
    DOTween::Kill(*lid);
    lid->DOLocalRotate({0, 0, 0}, 0.15f);
    lid->DOLocalMoveY(0.55f, 0.15f);
}

void SingleGarbageCan::Dispose() {
    Close();
    transform()->DOPunchScale({0.15f, -0.1f, 0}, 0.4f, 6);
    Invoke("MakeDisposeParticle", _disposeDelay, [this] { MakeDisposeParticle(); });
}

void SingleGarbageCan::MakeDisposeParticle() {
    if (_disposeParticle) _disposeParticle->Play();
}

}  // namespace smile::ZindleMetaGame
