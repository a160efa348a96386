/*
 * Plays pointer gestures against a small canvas and checks which handlers run, in what order, and
 * which object ends up hit, dropped on or selected. The handler components append "object.Event"
 * strings to one shared log, and a test drains it with Take(), so a later check sees just what
 * came after the previous one. Gestures and drawing order come from the base fixture, while the
 * tables of cases vary the scene around a fixed gesture. Where a scene is rebuilt inside a loop,
 * the old objects are destroyed and a frame is run before the next pass, since leftovers at the
 * same spot would catch the pointer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/ui/button.h"
#include "platform/render/ui/canvas_group.h"
#include "platform/render/ui/slider.h"
#include "platform/ui/ui_fixture.h"

using namespace engine;

namespace {

// Global because the handlers are components with no link to the fixture. It outlives a single
// test, so the fixture's constructor empties it.
std::vector<std::string> g_log;

// Entries start with the name of the object that owns the component, so a component on "card" logs
// "card.Drag".
void Log(const Component& c, const char* what) { g_log.push_back(c.name() + "." + what); }

// Implements no drag interface, so a drag that starts on this object can be taken by an ancestor
// that does.
class Pressable : public ComponentOf<Pressable, Behaviour>,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler {
public:
    ENGINE_COMPONENT(Pressable)
    void OnPointerDown(PointerEventData&) override { Log(*this, "Down"); }
    void OnPointerUp(PointerEventData&) override { Log(*this, "Up"); }
    void OnPointerClick(PointerEventData&) override { Log(*this, "Click"); }
};

// Follows the pointer while dragged; optionally stops blocking rays, as a dragged copy must.
class Draggable : public ComponentOf<Draggable, Behaviour>,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    ENGINE_COMPONENT(Draggable)
    bool letRaysThrough = false;
    void OnBeginDrag(PointerEventData&) override {
        Log(*this, "BeginDrag");
        // The group is added when the drag begins, not earlier: with blocksRaycasts already off,
        // the press itself would pass through the object and no drag could start.
        if (letRaysThrough) gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    }
    void OnDrag(PointerEventData& e) override {
        Log(*this, "Drag");
        const Canvas* canvas = Canvas::RootOf(*gameObject());
        // The pointer is in screen pixels, so it is converted through the root canvas before it
        // becomes a position. The object therefore sits under the pointer during the drag and
        // competes for the release ray.
        transform()->SetPosition(Vector3(canvas->ScreenToCanvas(e.position)));
    }
    void OnEndDrag(PointerEventData&) override { Log(*this, "EndDrag"); }
};

class DropSlot : public ComponentOf<DropSlot, Behaviour>, public IDropHandler {
public:
    ENGINE_COMPONENT(DropSlot)
    void OnDrop(PointerEventData& e) override {
        Log(*this, "Drop");
        // Keeps a plain pointer to the dragged object, so compare it before that object is
        // destroyed.
        dropped = e.pointerDrag;
    }
    GameObject* dropped = nullptr;
};

using Log_ = std::vector<std::string>;

class EventSystemTest : public UiFixture {
protected:
    EventSystemTest() { g_log.clear(); }
    // Returns the entries so far and leaves the log empty in one step.
    Log_ Take() { return std::exchange(g_log, {}); }
};

}  // namespace

TEST_F(EventSystemTest, TapAndDragSendEventsInOrder) {
    GameObject* card = Box("card", {0, 0});
    card->AddComponent<Draggable>();
    GameObject* label = Box("label", {0, 0}, {60, 60}, card);  // takes presses, the card drags
    label->AddComponent<Pressable>();
    Box("slot", {300, 0})->AddComponent<DropSlot>();

    // Without movement the card gets no drag events at all, and the label's click follows its
    // release.
    Tap({0, 0});
    EXPECT_EQ(Take(), (Log_{"label.Down", "label.Up", "label.Click"}));

    Down({0, 0});
    MoveTo({5, 0});  // under the drag threshold
    EXPECT_EQ(Take(), (Log_{"label.Down"}));
    MoveTo({150, 0});
    // Crossing the threshold takes the press away from the label: it gets its Up while the pointer
    // is still held, and no Click comes later. The first Drag arrives in the same move as
    // BeginDrag.
    EXPECT_EQ(Take(), (Log_{"card.BeginDrag", "label.Up", "card.Drag"}));
    Frame();  // no movement, no Drag
    MoveTo({300, 0});
    // Drop reaches the slot before EndDrag reaches the card, so a drop handler can act before the
    // dragged object cleans up.
    Up({300, 0});
    // The slot is drawn above the card, so it is what the release lands on.
    EXPECT_EQ(Take(), (Log_{"card.Drag", "slot.Drop", "card.EndDrag"}));
}

TEST_F(EventSystemTest, DraggedObjectThatLetsRaysThroughDropsOnTheSlotBelow) {
    // With true the release ray passes the emoji and finds the slot. With false the emoji, which
    // has no drop handler, takes the ray itself and the slot's pointer stays null.
    for (bool letThrough : {true, false}) {
        GameObject* emoji = Box("emoji", {0, 0});
        emoji->AddComponent<Draggable>()->letRaysThrough = letThrough;
        auto* slot = Box("slot", {300, 0})->AddComponent<DropSlot>();
        // The slot was created later and would otherwise be on top, receiving the drop in both
        // passes and making the false case fail.
        emoji->transform()->SetAsLastSibling();  // drawn above the slot while dragged
        Down({0, 0});
        // The first move starts the drag and the second carries the emoji over the slot, so the
        // release happens with the emoji already lying there.
        MoveTo({150, 0});
        MoveTo({300, 0});
        Up({300, 0});
        EXPECT_EQ(slot->dropped, letThrough ? emoji : nullptr) << letThrough;
        GameObject::Destroy(emoji);
        GameObject::Destroy(slot->gameObject());
        // Runs before the next pass puts a new emoji and slot at the same positions.
        Frame();
    }
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhenReleasedOverItWhileInteractable) {
    struct Case {
        const char* name;
        // May be left empty, which the loop checks before calling, as calling an empty
        // std::function throws.
        std::function<void(GameObject* panel, Button*)> setup;
        std::function<void()> gesture;
        int clicks;
    };
    auto tap = [this] { Tap({0, 0}); };
    // The point (30, 20) stays within the 200 by 100 button while (400, 0) lies beyond it, so the
    // second and third rows differ just in where the release lands. A click needs both ends of the
    // gesture on the button, as the "pressed elsewhere" row shows from the other side.
    const Case cases[] = {
        {"tap", {}, tap, 1},
        {"wobble inside", {}, [this] { Down({0, 0}); MoveTo({30, 20}); Up({30, 20}); }, 1},
        {"dragged off", {}, [this] { Down({0, 0}); MoveTo({400, 0}); Up({400, 0}); }, 0},
        {"pressed elsewhere", {}, [this] { Down({400, 0}); MoveTo({0, 0}); Up({0, 0}); }, 0},
        {"not interactable", [](GameObject*, Button* b) { b->interactable = false; }, tap, 0},
        {"group not interactable", [](GameObject* p, Button*) { p->AddComponent<CanvasGroup>()->interactable = false; }, tap, 0},
        {"group lets rays through", [](GameObject* p, Button*) { p->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, tap, 0},
        {"inactive", [](GameObject*, Button* b) { b->gameObject()->SetActive(false); }, tap, 0},
        {"covered", [](GameObject* p, Button*) { GameObject::Create("cover", p)->AddComponent<Image>(); }, tap, 0},
    };
    for (const Case& c : cases) {
        GameObject* panel = Box("panel", {0, 0}, {1080, 1920});
        // The panel is there to carry a CanvasGroup or a cover. Its own image is kept out of hit
        // testing so that it plays no part in the result.
        panel->GetComponent<Image>()->raycastTarget = false;
        auto* button = Box("nextButton", {0, 0}, {200, 100}, panel)->AddComponent<Button>();
        int clicks = 0;
        // The counter is captured by reference and belongs to this pass. The button goes away with
        // its panel before the counter leaves scope.
        button->onClick.Add({}, [&] { ++clicks; });
        if (c.setup) {
            c.setup(panel, button);
            // Just the "covered" row creates this child. It must be stretched over the panel to
            // hide the button, and as the later sibling it is drawn above it.
            if (GameObject* cover = panel->FindChild("cover")) cover->GetComponent<RectTransform>()->Stretch();
        }
        c.gesture();
        EXPECT_EQ(clicks, c.clicks) << c.name;
        GameObject::Destroy(panel);
        Frame();
    }
}

TEST_F(EventSystemTest, HeldButtonDimsItsGraphic) {
    GameObject* g = Box("hintButton", {0, 0});
    g->AddComponent<Button>();
    auto* image = g->GetComponent<Image>();
    Down({0, 0});
    // Pressing changes a separate tint and leaves the image's own colour alone, so a release can
    // restore white tint without knowing that colour.
    EXPECT_EQ(image->stateTint, Color(0.9f, 0.9f, 0.9f, 1));
    EXPECT_EQ(image->color, Color::white());  // the colour itself stays for tweens
    Up({0, 0});
    EXPECT_EQ(image->stateTint, Color::white());
}

TEST_F(EventSystemTest, RaycastPicksTheTopmost) {
    Box("back", {0, 0});
    GameObject* front = Box("front", {0, 0});
    Canvas* overlay = GameObject::Create("Overlay")->AddComponent<Canvas>();
    GameObject* popup = Box("popup", {0, 0}, {100, 100}, overlay->gameObject());
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* top;
    };
    // The changes build up from row to row, so the order of rows matters. For example, "inactive"
    // first turns front's raycastTarget back on so that inactivity alone explains the result, and
    // the last row yields "back" because front is still inactive when popup stops blocking.
    const Case cases[] = {
        {"same order: later canvas", [] {}, "popup"},
        {"lower sorting order goes under", [&] { overlay->sortingOrder = -1; }, "front"},
        {"later sibling", [&] { overlay->gameObject()->SetActive(false); }, "front"},
        {"not a raycast target", [&] { front->GetComponent<Image>()->raycastTarget = false; }, "back"},
        {"inactive", [&] { front->GetComponent<Image>()->raycastTarget = true; front->SetActive(false); }, "back"},
        {"higher sorting order comes back on top", [&] { overlay->gameObject()->SetActive(true); overlay->sortingOrder = 1; }, "popup"},
        {"group lets rays through", [&] { popup->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, "back"},
    };
    for (const Case& c : cases) {
        c.change();
        const auto hits = events->RaycastAll(ScreenOf({0, 0}));
        // Stops here on an empty result, because the next line reads the first hit.
        ASSERT_FALSE(hits.empty()) << c.name;
        EXPECT_EQ(hits.front()->name, c.top) << c.name;
    }
    EXPECT_TRUE(events->IsPointerOverGameObject() == false);  // the mouse is at the corner
    // RaycastAll took an explicit point and left the pointer where it was, so the pointer has to
    // be moved over the boxes for this query to turn true.
    MoveTo({0, 0});
    EXPECT_TRUE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, SelectionStaysUntilAPressElsewhere) {
    GameObject* a = Box("a", {-300, 0});
    a->AddComponent<Button>();
    GameObject* b = Box("b", {300, 0});
    b->AddComponent<Button>();
    Box("backdrop", {0, 500});  // a plain image takes no selection

    Tap({-300, 0});
    // An idle frame after the tap shows that selection survives without further input.
    Frame();
    EXPECT_EQ(events->currentSelectedGameObject(), a);
    Tap({300, 0});
    EXPECT_EQ(events->currentSelectedGameObject(), b);
    Tap({0, 500});
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    // Selects a again, so that the press on empty space has a selection to clear.
    Tap({-300, 0});
    Tap({0, -800});  // empty space
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, OnlyInteractableControlsBecomeSelected) {
    struct Case {
        const char* what;
        std::function<void(GameObject*)> make;
        bool selected;
    };
    // A slider counts as selectable once interactable is set, and the last row shows that it is
    // off by default. The group row puts the CanvasGroup on the button's own object, which is
    // enough to switch the button off.
    const Case cases[] = {
        {"button", [](GameObject* g) { g->AddComponent<Button>(); }, true},
        {"button switched off", [](GameObject* g) { g->AddComponent<Button>()->interactable = false; }, false},
        {"button in a group switched off",
         [](GameObject* g) {
             g->AddComponent<Button>();
             g->AddComponent<CanvasGroup>()->interactable = false;
         },
         false},
        {"plain pointer-down handler", [](GameObject* g) { g->AddComponent<Pressable>(); }, false},
        {"slider that takes drags", [](GameObject* g) { g->AddComponent<Slider>()->interactable = true; }, true},
        {"progress bar", [](GameObject* g) { g->AddComponent<Slider>(); }, false},
    };
    GameObject* first = Box("first", {-300, -500});
    first->AddComponent<Button>();
    for (const Case& c : cases) {
        // Starts from a known selection, so a null result proves that the second tap cleared it
        // and not that nothing was ever selected.
        Tap({-300, -500});
        GameObject* g = Box(c.what, {300, 0});
        c.make(g);
        Tap({300, 0});
        EXPECT_EQ(events->currentSelectedGameObject(), c.selected ? g : nullptr) << c.what;
        GameObject::Destroy(g);
        Frame();
    }
}
