// The canvas item dragged onto a world target: let go within a unit of its own target, that
// target shows and the item goes; anywhere else the item comes back to its home slot.
#include <gtest/gtest.h>

#include "content/ui_kit.h"
#include "levels_other/shadow_drag.h"
#include "platform/input/event_system.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "support/game_fixture.h"

using namespace engine;
using smile::ShadowDrag;

namespace {

// The item lives on the canvas while its targets stand in the world, so positions of the two kinds
// reach the screen by different routes: ItemScreen goes through the canvas, Screen through the
// main camera.
class ShadowDragTest : public GameFixture {
protected:
    ShadowDragTest() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetLocalPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = 7;
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvasObj = GameObject::Create("Canvas");
        canvas = canvasObj->AddComponent<Canvas>();
        GameObject* place = smile::ui::Node("place1", canvasObj, {200, 200}, {0, -600});
        // The item is laid exactly over its home slot, so coming home can be checked by comparing
        // the two positions.
        GameObject* item = smile::ui::Node("drag1", canvasObj, {200, 200}, {0, -600});
        item->AddComponent<Image>();
        item->AddComponent<CanvasGroup>();
        drag = item->AddComponent<ShadowDrag>();
        drag->canvas = canvas;
        drag->place = place;

        GameObject* pieces = GameObject::Create("pieces");
        GameObject* piece = GameObject::Create("piece", pieces);
        piece->AddComponent<SpriteRenderer>()->sprite = Sprite::Emoji("🐢");
        level = GameObject::Create("level");
        for (const char* name : {"t1", "t2"}) {
            GameObject* target = GameObject::Create(name, level);
            // The digit in the name chooses the side: t1 stands at (-2, 2) and t2 at (2, 2). Both
            // start hidden, so a target that is active later must have been shown by a drop.
            target->transform()->SetLocalPosition({name[1] == '1' ? -2.f : 2.f, 2, 0});
            target->SetActive(false);
        }
        // The canvas and the home slot are set before Init and the first frame, so the component
        // has them when it starts work.
        drag->Init(piece, level);
        Frame();
    }
    Vector2 Screen(Vector3 world) const { return Vector2(Camera::main()->WorldToScreenPoint(world)); }
    Vector2 ItemScreen() const { return canvas->CanvasToScreen(Vector2(drag->transform()->position())); }
    // Drags the item so that the world copy riding a unit above it ends at `copyAt`.
    void DragCopyTo(Vector3 copyAt) {
        const Vector2 from = ItemScreen(), to = Screen(copyAt - Vector3{0, 1, 0});
        Input::PointerDown(0, from);
        Frame();
        EXPECT_TRUE(drag->wordClone) << "a world copy while held";
        for (int i = 1; i <= 8; ++i) {
            Input::PointerMove(0, from + (to - from) * (static_cast<float>(i) / 8));
            Frame();
        }
        Input::PointerUp(0, to);
        Frame();
    }

    Canvas* canvas = nullptr;
    ShadowDrag* drag = nullptr;
    GameObject* level = nullptr;
};

}  // namespace

TEST_F(ShadowDragTest, LetGoOverItsTargetShowsItAndTheItemGoes) {
    // The copy ends 0.2 off in both directions from t1, a distance of about 0.28, which is well
    // within the unit allowed.
    DragCopyTo({-1.8f, 2.2f, 0});
    EXPECT_TRUE(level->FindChild("t1")->activeSelf());
    EXPECT_FALSE(level->FindChild("t2")->activeSelf());
    EXPECT_FALSE(drag->gameObject()->activeSelf());
    EXPECT_FALSE(drag->place->activeSelf());
    EXPECT_FALSE(drag->wordClone);
}

TEST_F(ShadowDragTest, LetGoOverAnotherTargetBringsTheItemHome) {
    // Home is read before the drag, so the check compares with where the slot stood at the start.
    const Vector3 home = drag->place->transform()->position();
    // The copy lands exactly on t2 but 4 units from t1, the item's own target, so being close to
    // some target is not enough.
    DragCopyTo({2, 2, 0});
    EXPECT_FALSE(level->FindChild("t2")->activeSelf()) << "not this item's target";
    EXPECT_TRUE(drag->gameObject()->activeSelf());
    EXPECT_LT(Vector3::Distance(drag->transform()->position(), home), 0.01f);
    // Full alpha shows that the item has left its dragged state and looks normal again.
    EXPECT_EQ(drag->canvasGroup->alpha, 1);
}
