/*
 * Runs a timed round that keeps dropping copies of the field's first child at random places.
 * OnEnable looks up the field and starts the clock; Update then compares millisecond timestamps to
 * decide when to spawn and when to end. Spawn records its copies in toDels, and End destroys them,
 * hides the field and opens the result panel.
 */
#include "levels_other/emoji_fall.h"

#include <string>

#include "ads/video_script.h"
#include "game_flow/main_manager.h"
#include "levels_other/bonus_level_time.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/random.h"

namespace smile {

GameObject* EmojiFall::Field() {
    MainManager* mm = MainManager::_instance;
    return mm && mm->fields ? mm->fields->FindChild(kFieldName) : nullptr;
}

void EmojiFall::PrepareAhead(RenderDevice& device, float pixelsPerUnit) const {
    // May be called before the first OnEnable, when currentField is still empty, so it can look
    // the field up itself. Sizes come from child 0, the one Spawn copies.
    const GameObject* field = currentField ? currentField.get() : Field();
    const auto* renderer = field && field->childCount() > 0 ? field->GetChild(0)->GetComponent<SpriteRenderer>() : nullptr;
    if (!renderer) return;
    for (const Sprite& emoji : emojis) device.Prepare(emoji, renderer->DrawnPixels(emoji, pixelsPerUnit));
}

void EmojiFall::TakeTemplates() {
    currentField = Field();
    if (!currentField || emojis.empty()) return;
    for (int i = 0; i < currentField->childCount(); ++i) {
        GameObject* t = currentField->GetChild(i);
        emojisTr.emplace_back(t);
        // Sprites repeat when templates outnumber them: five templates and three emojis give 0, 1,
        // 2, 0, 1.
        if (auto* r = t->GetComponent<SpriteRenderer>()) r->sprite = emojis[static_cast<std::size_t>(i) % emojis.size()];
    }
}

void EmojiFall::OnEnable() {
    // Once is enough: a second pass would append the same templates to emojisTr again.
    if (!currentField) TakeTemplates();
    if (currentField) currentField->SetActive(true);
    startTime = VideoScript::GetTimestamp();
    if (BonusLevelTime* game = BonusLevelTime::_instance; game && game->button) game->button->SetActive(false);
}

void EmojiFall::Update() {
    const std::int64_t now = VideoScript::GetTimestamp();
    // A clock set back must not hold the game open.
    if (now < startTime) startTime = now;
    if (now < lastTime) lastTime = now;
    // lastTime begins at 0, so the first round spawns in its first Update. One emoji a frame at
    // most: a long frame is not made up for, as Spawn restarts the interval from now.
    if (now - lastTime > kSpawnMillis) Spawn(now);
    if (now - startTime >= kGameMillis) End();
}

void EmojiFall::Spawn(std::int64_t now) {
    lastTime = now;
    if (emojisTr.empty() || !emojisTr.front() || emojis.empty()) return;
    const GameObject& original = *emojisTr.front();
    GameObject* ball = GameObject::Instantiate(original, currentField);
    ball->name = "emoji" + std::to_string(toDels.size());  // each its own path, for the port
    const Vector3 at = original.transform()->localPosition();
    // Only x is random, from -1.5 to 1.5; height and depth stay those of the template.
    ball->transform()->SetLocalPosition({Random::Range(-kSpawnHalfWidth, kSpawnHalfWidth), at.y, at.z});
    if (auto* r = ball->GetComponent<SpriteRenderer>())
        r->sprite = emojis[static_cast<std::size_t>(Random::Range(0, static_cast<int>(emojis.size())))];
    ball->SetActive(true);
    toDels.emplace_back(ball);
}

void EmojiFall::End() {
    // A copy may be gone before the round ends, so each reference is tested first.
    for (const ObjectRef<GameObject>& ball : toDels)
        if (ball) GameObject::Destroy(ball.get());
    toDels.clear();
    if (currentField) currentField->SetActive(false);
    if (grabCloseSetting) grabCloseSetting->SetActive(true);
    gameObject()->SetActive(false);
}

}  // namespace smile
