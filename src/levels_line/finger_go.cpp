#include "levels_line/finger_go.h"

#include "platform/core/transform.h"

namespace smile {

ObjectRef<FingerGo> FingerGo::_instance;

namespace {

// The finger's origin goes this far right of and below its target, so the tip touches it.
constexpr Vector3 kTipOffset{0.5f, -0.38f, 0};
// Lines stop this far short of each emoji; the slide runs along the line, not the emojis.
constexpr float kLineInset = 0.6f;
constexpr float kSlideSeconds = 0.85f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kGlideSeconds = 0.5f;

}  // namespace

void FingerGo::Awake() {
    if (!_instance) _instance = this;
}

void FingerGo::OnEnable() {
    stop = false;
    Kill();
    _instance = this;
    const float z = transform()->position().z;
    scB = {0.7f, 0.7f, z};
    scS = {0.4f, 0.4f, z};
}

void FingerGo::OnDisable() {
    stop = true;
    Kill();
}

void FingerGo::SetPoint(Vector3 p1, Vector3 p2) {
    const float z = transform()->position().z;
    point1 = {p1.x + kTipOffset.x + kLineInset, p1.y + kTipOffset.y, z};
    point2 = {p2.x + kTipOffset.x - kLineInset, p2.y + kTipOffset.y, z};
    slide_.Kill();  // a new pair replaces the slide that runs, rather than fighting it
    transform()->SetPosition(point1);
    SlideTo(true);
}

void FingerGo::SlideTo(bool second) {
    ObjectRef<FingerGo> self(this);
    slide_ = transform()->DOMove(second ? point2 : point1, kSlideSeconds).OnComplete([self, second] {
        if (self && !self->stop) self->SlideTo(!second);
    });
}

void FingerGo::SetPointTap(Vector3 p1) {
    transform()->SetPosition(p1);
    PulseTo(true);
}

void FingerGo::PulseTo(bool big) {
    ObjectRef<FingerGo> self(this);
    transform()->DOScale(big ? scB : scS, kPulseSeconds).OnComplete([self, big] {
        if (self) self->PulseTo(!big);
    });
}

void FingerGo::SetPointTapTo(Vector3 p1) { transform()->DOMove(p1, kGlideSeconds); }

void FingerGo::Kill() { transform()->DOKill(); }

}  // namespace smile
