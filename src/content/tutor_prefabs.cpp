#include "content/tutor_prefabs.h"

#include "content/palette.h"
#include "content/ui_kit.h"
#include "game_flow/main_manager.h"
#include "levels_line/canvas_finger_go.h"
#include "levels_line/finger_go.h"
#include "levels_line/finger_line.h"
#include "platform/render/sprite_renderer.h"

namespace smile {
namespace {
using namespace engine;

constexpr const char* kFinger = "👆";
// The fingertip of the 👆 picture, as a fraction of its box from the bottom left.
constexpr Vector2 kTip{0.44f, 0.95f};
// The fingers keep their origin right of and below their target, by these offsets.
constexpr Vector2 kWorldTipOffset{0.5f, -0.38f};
constexpr Vector2 kCanvasTipOffset{40, -40};
constexpr float kWorldFingerSize = 1.8f;  // before the finger's own scale
constexpr float kWorldFingerScale = 0.6f;
constexpr float kCanvasFingerSize = 150;

constexpr float kButtonDiameter = 150;
// Above the banner strip at the bottom, clear of the lowest row of emojis.
constexpr float kButtonInset = 120;
constexpr float kButtonLift = 255;

// A pivot that puts the fingertip `offset` up and left of the origin, for a picture `size`
// wide that is drawn at `scale`.
Vector2 TipPivot(Vector2 offset, float size, float scale) {
    return {kTip.x + offset.x / (size * scale), kTip.y + offset.y / (size * scale)};
}

GameObject* WorldFinger(const std::string& name, GameObject* parent) {
    GameObject* g = GameObject::Create(name, parent);
    g->SetActive(false);
    g->transform()->SetLocalScale({kWorldFingerScale, kWorldFingerScale, 1});
    auto* sprite = g->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::Emoji(kFinger, kWorldFingerSize);
    sprite->pivot = TipPivot(kWorldTipOffset, kWorldFingerSize, kWorldFingerScale);
    sprite->sortingLayerName = "Pencil";  // over the emojis and lines, like the pencil
    return g;
}

// A small caption over a round button, as child 1.
void Caption(GameObject* button, const std::string& text) {
    ui::Label("caption", button, text, 36, palette::ink, {kButtonDiameter + 40, 46},
              {0, kButtonDiameter / 2 + 28})->bold = true;
}

}  // namespace

FingerGo* BuildFinger(const std::string& name, GameObject* parent) {
    return WorldFinger(name, parent)->AddComponent<FingerGo>();
}

FingerLine* BuildFingerLine(const std::string& name, GameObject* parent) {
    return WorldFinger(name, parent)->AddComponent<FingerLine>();
}

CanvasFingerGo* BuildCanvasFinger(GameObject* canvas) {
    Image* picture = ui::Picture("canvasFinger", canvas, Sprite::Emoji(kFinger), {kCanvasFingerSize, kCanvasFingerSize});
    GameObject* g = picture->gameObject();
    g->SetActive(false);
    g->GetComponent<RectTransform>()->pivot = TipPivot(kCanvasTipOffset, kCanvasFingerSize, 1);
    return g->AddComponent<CanvasFingerGo>();
}

GameObject* BuildHintButton(GameObject* canvas) {
    Button* button = ui::RoundIconButton("hintButton", canvas, "💡", kButtonDiameter, {kButtonInset, kButtonLift},
                                         {0, 0});
    Caption(button->gameObject(), "HINT");
    button->onClick.Add({button, "TakeHint"}, [] { MainManager::_instance->TakeHint(); });
    button->gameObject()->SetActive(false);
    return button->gameObject();
}

GameObject* BuildSkipButton(GameObject* canvas) {
    Button* button = ui::RoundIconButton("skipButton", canvas, "⏭️", kButtonDiameter, {-kButtonInset, kButtonLift},
                                         {1, 0});
    GameObject* g = button->gameObject();
    Caption(g, "SKIP");
    const float badge = kButtonDiameter * 0.4f;
    Image* video = ui::Panel("videoBadge", g, {badge, badge}, {kButtonDiameter * 0.36f, kButtonDiameter * 0.36f},
                             palette::green, 0.5f, false);
    video->raycastTarget = false;  // a tap on the badge is a tap on the button
    ui::Picture("icon", video->gameObject(), Sprite::Emoji("🎬"), {badge * 0.62f, badge * 0.62f});
    video->gameObject()->SetActive(false);
    button->onClick.Add({button, "TakeSkip"}, [] { MainManager::_instance->TakeSkip(); });
    g->SetActive(false);
    return g;
}

void BuildTutorHelpers(GameObject* world, GameObject* canvas, MainManager& mm) {
    mm.fingerOneLevel = BuildFinger("fingerOneLevel", world)->gameObject();
    mm.finger = BuildFinger("finger", world)->gameObject();
    mm.hintButton = BuildHintButton(canvas);
    mm.skipButton = BuildSkipButton(canvas);
}

}  // namespace smile
