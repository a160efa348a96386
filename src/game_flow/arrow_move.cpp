/*
 * Places the pointer from the game clock each frame, finds the zone under it and writes that
 * zone's stars on ArrowScript's button, until `stop` is set.
 */
#include "game_flow/arrow_move.h"

#include <cmath>
#include <string>

#include "game_flow/arrow_script.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/ui/text.h"
#include "platform/time/time.h"

namespace smile {

int ArrowMove::ValueAt(float x) const {
    for (std::size_t i = 0; i < rangesX.size(); ++i)
        if (rangesX[i] > x) return values[i];
    return values[0];
}

void ArrowMove::ToRest() {
    Vector3 p = transform()->localPosition();
    p.y = startY;
    transform()->SetLocalPosition(p);
}

void ArrowMove::OnEnable() {
    stop = false;
    ToRest();
}

void ArrowMove::OnDisable() { ToRest(); }

// From −230 to 230 and back every 0.92 s.
void ArrowMove::Update() {
    if (stop) return;
    const float t = Time::time() * 1000;
    Vector3 p = transform()->localPosition();
    // A triangle wave: at 0 ms x is -230, at 460 ms it is 230. At 230 ms x is 0, the first bound
    // above it is 57, the value is 5 and the button shows 50.
    p.x = (460 - std::abs(std::fmod(t, 920.f) - 460)) - 230;
    transform()->SetLocalPosition(p);
    UpdateValue();
}

void ArrowMove::UpdateValue() {
    const int v = ValueAt(transform()->localPosition().x);
    if (v == tmpValue) return;
    tmpValue = v;
    if (ArrowScript* arrow = ArrowScript::_instance)
        if (auto* text = arrow->button->GetChild(0)->GetComponent<Text>()) text->SetText(std::to_string(v * 10));
}

}  // namespace smile
