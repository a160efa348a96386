/*
 * Walks the finger along a list of points by chaining one tween per segment. StartMove resets the
 * state and copies the points; each Step then starts a move, picks the following target and is
 * called again when that move completes.
 */
#include "levels_line/finger_line.h"

#include "platform/core/object_ref.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace smile {

namespace {

// The finger's origin goes this far right of and below its target, so the tip touches it.
constexpr Vector3 kTipOffset{0.5f, -0.38f, 0};

}  // namespace

void FingerLine::OnDisable() {
    points.clear();
    _number = 0;
    _back = false;
    // Ends the chain; a leg completing later would make Step index the emptied list.
    transform()->DOKill();
}

void FingerLine::StartMove(const std::vector<Vector3>& positions, bool isReturn, float time) {
    _isReturn = isReturn;
    _time = time;
    transform()->DOKill();
    points.clear();
    _number = 0;
    _back = false;
    const float z = transform()->position().z;
    for (Vector3 p : positions) points.push_back({p.x + kTipOffset.x, p.y + kTipOffset.y, z});
    if (points.empty()) return;
    transform()->SetPosition(points[0]);
    if (points.size() < 2) return;  // one point: nothing to walk
    Step();
}

void FingerLine::Step() {
    ObjectRef<FingerLine> self(this);
    transform()->DOMove(points[static_cast<std::size_t>(_number)], _time).SetEase(Ease::Linear).OnComplete([self] {
        if (self) self->Step();
    });
    // With points 0 to 2, a return walk targets 0, 1, 2, 1, 0, 1 and a loop 0, 1, 2, 1, 2.
    const int last = static_cast<int>(points.size()) - 1;
    if (_number >= last) {
        if (_isReturn)
            _back = true;
        else
            _number = 0;
    } else if (_number <= 0) {
        _back = false;
    }
    _number += _back ? -1 : 1;
}

}  // namespace smile
