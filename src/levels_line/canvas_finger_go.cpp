#include "levels_line/canvas_finger_go.h"

#include "platform/core/transform.h"

namespace smile {

ObjectRef<CanvasFingerGo> CanvasFingerGo::_instance;

namespace {

// Where the finger's origin starts, from the first point, so its tip lands on it.
constexpr Vector3 kStartOffset{40, -40, 0};
constexpr float kSlideSeconds = 0.85f;

}  // namespace

void CanvasFingerGo::Awake() {
    if (!_instance) _instance = this;
}

void CanvasFingerGo::OnEnable() {
    stop = false;
    Kill();
}

void CanvasFingerGo::OnDisable() {
    stop = true;
    Kill();
}

void CanvasFingerGo::SetPoint(Vector3 p1, Vector3 p2) {
    point1 = p1 + kStartOffset;
    point2 = p2;
    slide_.Kill();  // a new pair replaces the slide that runs, rather than fighting it
    transform()->SetPosition(point1);
    SlideTo(true);
}

void CanvasFingerGo::SlideTo(bool second) {
    ObjectRef<CanvasFingerGo> self(this);
    slide_ = transform()->DOMove(second ? point2 : point1, kSlideSeconds).OnComplete([self, second] {
        if (self && !self->stop) self->SlideTo(!second);
    });
}

void CanvasFingerGo::Kill() { transform()->DOKill(); }

}  // namespace smile
