/*
 * Changes the saved star balance and redraws the counter. Additions and payments go through
 * SetStars, then UpdateStarCount. stars() reads kStars afresh each time, so all counters share one
 * balance, but a change redraws just the counter it was called on; another catches up when it is
 * next enabled.
 */
#include "game_flow/star_count.h"

#include <string>

#include "game_flow/albom_script.h"
#include "game_flow/shop_script.h"
#include "platform/core/join_text.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/store/player_prefs.h"

namespace smile {

ObjectRef<StarCount> StarCount::instance;

int StarCount::stars() const { return kStars.Get(); }
// Every change of the wallet is logged, so what a screen paid can be checked against it.
void StarCount::SetStars(int value) {
    const int before = stars();
    kStars.Set(value);
    // The balance is read back, so the log gives the change actually stored, even if that differs
    // from the value asked for.
    const int delta = stars() - before;
    Log::Info(JoinText("stars ", delta < 0 ? "" : "+", std::to_string(delta), " = ", std::to_string(stars())));
}

void StarCount::Awake() { text = gameObject()->GetComponent<Text>(); }

void StarCount::OnEnable() {
    instance = this;
    UpdateStarCount();
    // Taken at each activation: the colour the text has then is the one DoColorDefault restores.
    if (text) defColor = text->color;
}

void StarCount::AddStars(int addStars, bool anim) {
    SetStars(stars() + addStars);
    UpdateStarCount();
    if (!anim) return;
    DoColorDefault();
    transform()->DOScale(1.2f, 0.4f).OnComplete([this] { transform()->DOScale(1.f, 0.2f); });
}

void StarCount::DelStars(int delStars) {
    SetStars(stars() - delStars);
    UpdateStarCount();
}

void StarCount::AddRevard() {
    SetStars(stars() + 100);
    UpdateStarCount();
}

void StarCount::AddStars10() {
    AddStars(100, false);
    // Must follow AddStars, because TurnOn compares the new balance with the sticker's cost.
    ShopScript::_instance->TurnOn();
    AlbomScript* albom = AlbomScript::_instance.get();
    if (albom && albom->gameObject()->activeInHierarchy()) albom->ActiveButtons();
}

void StarCount::UpdateStarCount() {
    if (text) text->SetText(std::to_string(stars()));
}

void StarCount::DoColorDefault() {
    if (text) text->color = defColor;
}

void StarCount::DoColorWhite() {
    if (text) text->color = whiteColor;
}

}  // namespace smile
