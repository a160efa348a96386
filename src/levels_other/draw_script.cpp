/*
 * Turns taps into painted regions and counts down to the win. Deal hides the regions, switches
 * their colliders on and sets cnt; activation and restart both go through it. From then on Update
 * sends a ray through each new touch and hands the region it meets to Paint, which lowers cnt and
 * wins at zero. The tutorial borrows the main manager's finger: DoTutor places it, two scale
 * tweens that start each other make it pulse, and TutorStep moves or hides it as regions are
 * painted.
 */
#include "levels_other/draw_script.h"

#include <string>

#include "content/draw_level_picture.h"
#include "game_flow/input_controller.h"
#include "game_flow/main_manager.h"
#include "levels_line/finger_go.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/haptics.h"
#include "platform/tween/shortcuts.h"

namespace smile {

namespace {

// The first is added to posT, the second is a fixed point: with the third region at (0.5, 2, 0)
// the finger starts at (1.9, 2, 0), then moves to (-1, 0, 0) after the first paint.
constexpr Vector3 kFingerOffset{1.4f, 0, 0};
constexpr Vector3 kFingerSecondPoint{-1, 0, 0};
constexpr float kFingerSmall = 0.35f, kFingerLarge = 0.4f;

// Null without a main manager or its finger, so the tutorial methods return early on null.
GameObject* Finger() { return MainManager::_instance ? MainManager::_instance->finger.get() : nullptr; }

void KillFinger(GameObject* finger) {
    if (!finger) return;
    if (auto* go = finger->GetComponent<FingerGo>())
        go->Kill();
    else
        finger->transform()->DOKill();
}

}  // namespace

void DrawScript::OnEnable() {
    // Build goes before Deal, because Deal counts just the children present when it runs.
    if (auto* picture = gameObject()->GetComponent<DrawLevelPicture>()) picture->Build();
    Deal();
    // A picture that could not be drawn leaves nothing to paint: the level passes as won
    // rather than keep the player on an empty page.
    if (cnt == 0)
        Invoke("Win", 0, [] {
            if (MainManager::_instance) MainManager::_instance->Win(kWinDelay, false);
        });
    const MainManager* mm = MainManager::_instance;
    // Comes after Deal, which sets the posT that DoTutor reads. OnDisable clears tutor again.
    if (tutor || (mm && mm->bonusLevelNumer == 4)) {
        DoTutor();
        tutor = true;
    }
}

void DrawScript::OnDisable() {
    tutor = false;
    GameObject* finger = Finger();
    KillFinger(finger);
    if (finger) finger->SetActive(false);
}

void DrawScript::Restart() { Deal(); }

// Every region hidden and tappable again: a level object played before comes back with
// its colliders switched off by the last play, so a new activation turns them on too.
void DrawScript::Deal() {
    cnt = 0;
    for (const auto& child : gameObject()->children()) {
        auto* collider = child->GetComponent<PolygonCollider2D>();
        // A child without a polygon collider is no region: it stays as it is and is not counted.
        if (!collider) continue;
        if (auto* sprite = child->GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
        collider->SetEnabled(true);
        // A pop still running would go on writing the scale, so it is killed before the reset.
        child->transform()->DOKill();
        child->transform()->SetLocalScale(Vector3::one());
        cnt += 1;
        // With fewer than three regions posT keeps its earlier value.
        if (cnt == 3) posT = child->transform()->position();
    }
}

void DrawScript::Update() {
    const MainManager* mm = MainManager::_instance;
    // Just the start of a touch counts, so holding or dragging a finger paints nothing more.
    if ((mm && mm->IsFail) || !InputController::IsTouchOnScreen(TouchPhase::Began, false, -1)) return;
    const Vector2 pointer = Input::mousePosition();
    const Ray ray = Camera::main()->ScreenPointToRay({pointer.x, pointer.y, 0});
    const RaycastHit2D hit = Physics2D::Raycast(ray.origin, ray.direction);
    if (!hit || !hit.collider->gameObject()->CompareTag("Smile")) return;
    Paint(*hit.collider->gameObject());
}

void DrawScript::Paint(GameObject& region) {
    Haptics::LightTap();
    if (auto* sprite = region.GetComponent<SpriteRenderer>()) {
        sprite->SetEnabled(true);
        // The paint floods in as the region pops.
        sprite->color.a = 0.35f;
        DOFade(*sprite, 1.f, 0.25f);
    }
    // Takes the region out of later raycasts, so it can lower cnt once per deal. Deal switches the
    // collider on again.
    region.GetComponent<PolygonCollider2D>()->SetEnabled(false);
    // The level may be torn down during the first 0.25 s, so the callback holds a reference it can
    // test instead of a bare pointer.
    ObjectRef<Transform> t(region.transform());
    region.transform()->DOScale(Vector3{1.01f, 1.01f, 1}, 0.25f).OnComplete([t] {
        if (t) t->DOScale(Vector3::one(), 0.15f);
    });
    if (tutor) TutorStep();
    cnt -= 1;
    Log::Info("cnt = " + std::to_string(cnt));
    // With five regions, the fifth paint takes cnt from 1 to 0 and wins.
    if (cnt == 0) MainManager::_instance->Win(kWinDelay, false);
}

// The first paint sends the finger on, still pulsing; the next one hides it. tutorSteps then stays
// at 1, so further paints just repeat the hiding.
void DrawScript::TutorStep() {
    GameObject* finger = Finger();
    if (!finger) return;
    if (tutorSteps == 0) {
        finger->transform()->DOMove(kFingerSecondPoint, 0.7f);
        tutorSteps = 1;
    } else if (tutorSteps == 1) {
        KillFinger(finger);
        finger->transform()->SetLocalScale({0.4f, 0.4f, 1});
        finger->SetActive(false);
    }
}

void DrawScript::DoTutor() {
    GameObject* finger = Finger();
    if (!finger) return;
    finger->SetActive(true);
    // Ends an earlier pulse before DoScaleUp starts a new one; otherwise two loops would drive the
    // same scale.
    KillFinger(finger);
    if (auto* go = finger->GetComponent<FingerGo>()) go->f = 2;
    finger->transform()->SetPosition(posT + kFingerOffset);
    DoScaleUp();
}

// Despite its name this shrinks the finger, to 0.35 in 0.45 s, and DoScaleDown grows it back to
// 0.4 in 0.85 s, a cycle of 1.3 s. The pair has no end of its own: it runs until the tween is
// killed or the level or finger is gone.
void DrawScript::DoScaleUp() {
    GameObject* finger = Finger();
    if (!finger) return;
    ObjectRef<DrawScript> self(this);
    finger->transform()->DOScale(kFingerSmall, 0.45f).OnComplete([self] {
        if (self) self->DoScaleDown();
    });
}

void DrawScript::DoScaleDown() {
    GameObject* finger = Finger();
    if (!finger) return;
    ObjectRef<DrawScript> self(this);
    finger->transform()->DOScale(kFingerLarge, 0.85f).OnComplete([self] {
        if (self) self->DoScaleUp();
    });
}

}  // namespace smile
