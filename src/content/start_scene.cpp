/*
 * Fills the world with a start-up picture: a camera with a pastel backdrop, and a canvas holding a
 * title card and the event system.
 */
#include "content/palette.h"
#include "content/scene.h"
#include "content/ui_kit.h"
#include "platform/core/world.h"
#include "platform/input/event_system.h"
#include "platform/render/camera.h"
#include "platform/render/ui/canvas.h"

namespace smile {

using namespace engine;

namespace {

constexpr Color kPastelSky = Color::FromBytes(255, 238, 214);

void BuildCamera() {
    GameObject* g = GameObject::Create("Main Camera");
    g->tag = "MainCamera";
    // Set back on z, apart from the objects at z 0.
    g->transform()->SetLocalPosition({0, 0, -10});
    auto* camera = g->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = kPastelSky;
}

void BuildCanvas() {
    GameObject* g = GameObject::Create("Canvas");
    g->AddComponent<Canvas>();
    // Built first so the smile and the labels draw over it; taps pass through it.
    ui::Panel("background", g, {900, 1100}, {0, 80}, palette::plate, 0.1f, false)->raycastTarget = false;
    ui::Picture("smile", g, Sprite::Emoji("😊"), {420, 420}, {0, 220});
    ui::Label("title", g, "Smile Link", 120, palette::ink, {860, 180}, {0, -200})->bold = true;
    ui::Label("subtitle", g, "connect the pairs", 60, palette::softInk, {860, 120}, {0, -340});
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

}  // namespace

void BuildScene(World& world, const SceneOptions&) {
    // Must outlive both calls: the helpers create objects without naming a world, so this scope is
    // what directs them into the right one.
    const World::BuildScope scope(world);
    BuildCamera();
    BuildCanvas();
}

}  // namespace smile
