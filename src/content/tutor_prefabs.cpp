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

// Large round plates in the bottom corners of the layout's column, above the 150-high
// banner strip and under the lowest row of a five-row field.
constexpr Vector2 kBottom{0.5f, 0};
constexpr float kButtonDiameter = 160;
constexpr float kButtonInset = 150;
constexpr float kButtonLift = 245;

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

// A soft ring just inside the plate's edge, as child 1, so the button reads as a round
// inset plate like the emoji slots.
void Rim(GameObject* button) {
    Sprite ring = Sprite::Shape(ShapeKind::Ring, {kButtonDiameter, kButtonDiameter});
    ring.thickness = 0.07f;
    ui::Picture("rim", button, ring, {kButtonDiameter - 14, kButtonDiameter - 14})->color = palette::barTrack;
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
    Button* button = ui::RoundIconButton("hintButton", canvas, "💡", kButtonDiameter,
                                         {kButtonInset - ui::kColumnHalfWidth, kButtonLift}, kBottom);
    Rim(button->gameObject());
    button->onClick.Add({button, "TakeHint"}, [] { MainManager::_instance->TakeHint(); });
    button->gameObject()->SetActive(false);
    return button->gameObject();
}

GameObject* BuildSkipButton(GameObject* canvas) {
    Button* button = ui::RoundIconButton("skipButton", canvas, "⏭️", kButtonDiameter,
                                         {ui::kColumnHalfWidth - kButtonInset, kButtonLift}, kBottom);
    GameObject* g = button->gameObject();
    Rim(g);
    const float badge = kButtonDiameter * 0.36f;
    Image* video = ui::Panel("videoBadge", g, {badge, badge}, {kButtonDiameter * 0.34f, kButtonDiameter * 0.34f},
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
