// A copy made by Instantiate reaches only itself: its references into the template point at
// the copy, and the handlers on its buttons are the copy's own.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/world.h"
#include "platform/render/ui/button.h"

using namespace engine;

namespace {

// Holds references of every kind a component may hold, and counts what reaches it.
class Holder : public ComponentOf<Holder, Behaviour> {
public:
    ENGINE_COMPONENT(Holder)
    ObjectRef<GameObject> kid;
    std::vector<ObjectRef<Transform>> parts;
    ObjectRef<GameObject> outside;
    int clicks = 0;
    int capturedClicks = 0;
};

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        tpl = GameObject::Create("tpl");
        holder = tpl->AddComponent<Holder>();
        GameObject* kid = GameObject::Create("kid", tpl);
        button = kid->AddComponent<Button>();
        outsider = GameObject::Create("outsider");
        holder->kid = kid;
        holder->parts = {tpl->transform(), kid->transform()};
        holder->outside = outsider;
        // Bound to the holder, which is copied: the copy's click reaches the copy's holder.
        button->onClick.Add(holder, "Clicked", [](Holder& h) { ++h.clicks; });
        // Owned by the button; reaches the holder through a captured reference.
        button->onClick.Add({button, "Captured"}, [h = ObjectRef<Holder>(holder)] { ++h->capturedClicks; });
        // Owned by an object outside the template: it stays with the original.
        button->onClick.Add({outsider, "Heard"}, [this] { ++outsiderHeard; });
    }
    World world;
    GameObject* tpl = nullptr;
    Holder* holder = nullptr;
    Button* button = nullptr;
    GameObject* outsider = nullptr;
    int outsiderHeard = 0;
};

}  // namespace

TEST_F(InstantiateTest, ReferencesIntoTheTemplatePointAtTheCopy) {
    Holder* copy = GameObject::Instantiate(*holder);
    GameObject* copyKid = copy->gameObject()->GetChild(0);
    EXPECT_EQ(copy->kid.get(), copyKid);
    EXPECT_EQ(copy->parts, (std::vector<ObjectRef<Transform>>{copy->transform(), copyKid->transform()}));
    EXPECT_EQ(copy->outside.get(), outsider);  // outside the template: unchanged
    EXPECT_EQ(holder->kid.get(), tpl->GetChild(0));
}

TEST_F(InstantiateTest, CopiedButtonRunsOnlyTheCopysHandlers) {
    Holder* copy = GameObject::Instantiate(*holder);
    Button* copyButton = copy->gameObject()->GetChild(0)->GetComponent<Button>();
    EXPECT_EQ(copyButton->onClick.size(), 2u);
    copyButton->Click();
    EXPECT_EQ(copy->clicks, 1);
    EXPECT_EQ(copy->capturedClicks, 1);
    EXPECT_EQ(holder->clicks + holder->capturedClicks + outsiderHeard, 0);

    // With the template gone the copy's click still touches only the copy.
    GameObject::Destroy(tpl);
    world.Step(0);
    copyButton->Click();
    EXPECT_EQ(copy->clicks, 2);
    EXPECT_EQ(copy->capturedClicks, 2);
    EXPECT_EQ(outsiderHeard, 0);

    // A handler of the copy is known by the copy's key.
    copyButton->onClick.Remove({copy, "Clicked"});
    EXPECT_EQ(copyButton->onClick.size(), 1u);
}
