/*
 * Moves one emoji down at a steady speed and lets it be tapped once. Update either destroys it
 * below the screen or passes a touch that hits it to Tap, which starts two independent animations:
 * Burst on the emoji itself and SendStars on a label flying to the star counter. The label
 * outlives the emoji, so its completion checks references before using them. Disabling the object
 * also destroys it.
 */
#include "levels_other/fall_ball.h"

#include <string>

#include "game_flow/input_controller.h"
#include "game_flow/main_manager.h"
#include "game_flow/star_count.h"
#include "levels_other/bonus_level_time.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween.h"
#include "platform/core/join_text.h"

namespace smile {

namespace {
constexpr float kPopScale = 1.4f, kPopSeconds = 0.25f, kFadedAlpha = 0.3f, kFlySeconds = 1.5f;
const Color kStarsColor = Color(1, 0.8f, 0.2f, 1);  // #FFCC33
}  // namespace

void FallBall::OnEnable() {
    tapped_ = false;
    // The speed is 20 / 12, about 1.67 units a second: from y = 6 the emoji passes -10 after 9.6
    // s, before the tween ends at -14.
    transform()->DOMoveY(transform()->position().y - kFallDistance, kFallSeconds).SetEase(Ease::Linear);
}

void FallBall::Update() {
    if (transform()->position().y < kGoneBelowY) {
        GameObject::Destroy(gameObject());
        return;
    }
    // The flag is tested first, so an emoji that is already bursting does no further raycasts.
    if (!tapped_ && InputController::IsTouchOnScreen(TouchPhase::Began, false, -1) && UnderPointer()) Tap();
}

bool FallBall::UnderPointer() const {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const Vector2 pointer = Input::mousePosition();
    RaycastHit hit;
    // The ray may meet another emoji; only the one whose own collider was hit takes the tap.
    return Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0}), hit) &&
           hit.collider->gameObject() == gameObject();
}

void FallBall::Tap() {
    if (tapped_) return;
    tapped_ = true;
    if (MainManager* mm = MainManager::_instance) mm->DoHapticLight();
    SendStars();
    Burst();
}

void FallBall::Burst() {
    Transform* t = transform();
    const Vector3 scale = t->localScale();
    // It grows for 0.25 s, then shrinks back while fading for another 0.25 s, and is destroyed
    // half a second after the tap.
    t->DOScale({scale.x * kPopScale, scale.y * kPopScale, scale.z}, kPopSeconds).OnComplete([this, t, scale] {
        t->DOScale(scale, kPopSeconds).OnComplete([this] { GameObject::Destroy(gameObject()); });
        if (auto* sprite = gameObject()->GetComponent<SpriteRenderer>()) DOFade(*sprite, kFadedAlpha, kPopSeconds);
    });
}

// The "+N" flies from the emoji to the counter, and the stars are paid when it arrives.
void FallBall::SendStars() const {
    // The tally for the result panel rises at the tap, while the counter is paid when the label
    // lands 1.5 s later.
    if (BonusLevelTime* game = BonusLevelTime::_instance) game->collectedCount += kStarsPerTap;
    StarCount* counter = StarCount::_instance();
    MainManager* mm = MainManager::_instance;
    const Camera* camera = Camera::main();
    if (!counter || !mm || !mm->canvas || !camera) return;
    const Text* look = counter->text;
    GameObject* parent = counter->gameObject()->parent();
    GameObject* g = GameObject::Create("plusStars", parent);
    g->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {200, 100}, {}, true);
    auto* label = g->AddComponent<Text>();
    label->text = JoinText("+", std::to_string(kStarsPerTap));
    label->fontSize = look ? look->fontSize : label->fontSize;
    label->color = kStarsColor;
    label->raycastTarget = false;
    label->outline = true;
    Transform* fly = label->transform();
    fly->SetLocalScale({1.5f, 1.5f, 1});
    // The emoji lives in the scene and the label on the canvas, so the position goes from world to
    // screen, to canvas coordinates, and back to world through the canvas transform.
    const Vector2 screen = Vector2(camera->WorldToScreenPoint(transform()->position()));
    const Vector2 p = mm->canvas->ScreenToCanvas(screen);
    fly->SetPosition(mm->canvas->transform()->TransformPoint({p.x, p.y, 0}));
    const ObjectRef<GameObject> ball(gameObject());
    const ObjectRef<StarCount> wallet(counter);
    fly->DOMove(counter->transform()->position(), kFlySeconds).SetEase(Ease::InSine).OnComplete([fly, ball, wallet] {
        GameObject::Destroy(fly->gameObject());
        if (wallet) wallet->AddStars(kStarsPerTap, true);
        if (ball) ball->SetActive(false);
    });
}

// Hidden with the field when the game ends: it goes with it.
void FallBall::OnDisable() {
    // The check keeps an object that is being disabled because of its own destruction from being
    // destroyed again.
    if (!gameObject()->isDestroying()) GameObject::Destroy(gameObject());
}

}  // namespace smile
