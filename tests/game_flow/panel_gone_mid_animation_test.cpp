// A panel's script removed while its opening or closing animation still runs: the animated
// pieces stay, so their tweens finish, and what they call back must not reach the script
// (the sanitized build reports it if they do).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "game_flow/fail_screen.h"
#include "game_flow/status_old.h"
#include "meta_game/main_game_meta_controller.h"
#include "shop/shop.h"
#include "support/shipped_scene.h"

using namespace smile;
using engine::Component;

namespace {

// Declared ahead because the two types name each other: the fixture takes Animation as its
// parameter type, and Animation holds a function that takes the fixture. The incomplete type is
// enough here, since the parameter interface keeps only a pointer to the value.
struct Animation;

// Everything is public, mm and Run included, because the start functions in kAnimations are
// lambdas outside the class and drive the scene through the fixture they are handed.
class PanelGoneMidAnimationTest : public ShippedScene, public ::testing::WithParamInterface<Animation> {
public:
    void SetUp() override {
        BuildScene();
        publisher->Fire(publisher->onReadyEvent);
        Run(0.5f);
    }
    Shop* TheShop() const { return mm->canvas->gameObject()->FindChild("shopRoot")->GetComponent<Shop>(); }
    StatusOld* Title() const { return mm->status->GetComponent<StatusOld>(); }
    using ShippedScene::mm;
    using ShippedScene::Run;
};

struct Animation {
    const char* name;
    // Starts the animation and returns the script to remove while it runs.
    std::function<Component*(PanelGoneMidAnimationTest&)> start;
};

// The closing cases open their panel first and let the scene run, so that the closing starts from
// a panel already shown. The opening cases return without calling Run, which leaves the whole
// animation to play after the script is gone.
const Animation kAnimations[] = {
    {"shop opens",
     [](PanelGoneMidAnimationTest& t) -> Component* {
         t.TheShop()->ActivatorShop(true);
         return t.TheShop();
     }},
    {"shop closes",
     [](PanelGoneMidAnimationTest& t) -> Component* {
         t.TheShop()->ActivatorShop(true);
         t.Run(1);
         t.TheShop()->ActivatorShop(false);
         return t.TheShop();
     }},
    {"fail screen opens",
     [](PanelGoneMidAnimationTest& t) -> Component* {
         t.mm->failScreen->ActivateFailScreen();
         return t.mm->failScreen.get();
     }},
    {"fail screen closes",
     [](PanelGoneMidAnimationTest& t) -> Component* {
         t.mm->failScreen->ActivateFailScreen();
         t.Run(1);
         t.mm->failScreen->DeactivateFailScreen();
         return t.mm->failScreen.get();
     }},
    {"meta unlocked notice opens",
     [](PanelGoneMidAnimationTest& t) -> Component* {
         t.mm->mainGameMetaController->OpenPanelUnlockedArena();
         return t.mm->mainGameMetaController.get();
     }},
    {"meta unlocked notice closes",
     [](PanelGoneMidAnimationTest& t) -> Component* {
         t.mm->mainGameMetaController->OpenPanelUnlockedArena();
         t.Run(3);
         t.mm->mainGameMetaController->ClosePanelUnlockedArena();
         return t.mm->mainGameMetaController.get();
     }},
    {"new IQ title",
     [](PanelGoneMidAnimationTest& t) -> Component* {
         t.mm->status->SetActive(true);
         t.Title()->NewStatus();
         return t.Title();
     }},
};

}  // namespace

TEST_P(PanelGoneMidAnimationTest, TheAnimationEndsQuietlyWithoutItsScript) {
    Component* script = GetParam().start(*this);
    ASSERT_NE(script, nullptr);
    // Taken while the script still exists: the raw pointer must not be used after Destroy, but the
    // handle can still be resolved and gives null once the object is gone.
    const engine::ObjectHandle handle = script->handle();
    // Passing the component rather than its game object removes the script alone.
    engine::GameObject::Destroy(script);
    Run(3);
    EXPECT_EQ(engine::Object::Resolve(handle), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scripts, PanelGoneMidAnimationTest, ::testing::ValuesIn(kAnimations), [](const auto& info) {
    // gtest accepts only letters, digits and underscores in a parameter's name, so "shop opens"
    // becomes "shop_opens".
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});
