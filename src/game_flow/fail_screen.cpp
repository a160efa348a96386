/*
 * Fades the dimmer and pops the status panel in, then reverses both on leaving.
 */
#include "game_flow/fail_screen.h"

#include "game_flow/status.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/shortcuts.h"

namespace smile {
namespace {
constexpr Color kDim{0.25f, 0.24f, 0.24f, 0.8f};
constexpr Color kDimClear{0.25f, 0.24f, 0.24f, 0};
}  // namespace

void FailScreen::ActivateFailScreen() {
    background->gameObject()->SetActive(true);
    background->color = Color::clear();
    DOColor(*background, kDim, 0.5f);
    _statusStartScale = statusPanel->localScale();
    statusPanel->SetLocalScale(Vector3::zero());
    // From a scale of 1 the panel overshoots to 1.2 and settles back.
    const Vector3 over = _statusStartScale + Vector3{0.2f, 0.2f, 0.2f};
    statusPanel->DOScale(over, 0.3f).OnComplete(this, [this] { statusPanel->DOScale(_statusStartScale, 0.2f); });
    status->ShowStatus();
}

void FailScreen::DeactivateFailScreen() {
    DOColor(*background, kDimClear, 0.5f).OnComplete(this, [this] {
        background->gameObject()->SetActive(false);
        // ActivateFailScreen takes the current scale as its target, so a panel left at zero would
        // never grow again. The 0.5 s fade outlasts the 0.3 s shrink, which therefore cannot
        // overwrite this.
        statusPanel->SetLocalScale(_statusStartScale);
    });
    statusPanel->DOScale(Vector3::zero(), 0.3f);
}

}  // namespace smile
