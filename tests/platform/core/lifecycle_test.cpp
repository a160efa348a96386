#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/world.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

// Records every lifecycle call as "<object>.<call>".
class Probe : public ComponentOf<Probe, Behaviour> {
public:
    ENGINE_COMPONENT(Probe)
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* what) { g_calls.push_back(name() + "." + what); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    std::vector<std::string> Take() { return std::exchange(g_calls, {}); }
    World world;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(LifecycleTest, OrderFromCreationToDestroy) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Probe>();
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    world.Step(0.02f);
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.FixedUpdate", "a.Update"}));
    world.Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"a.Update"}));  // no fixed step fits in 0.01 s
    GameObject::Destroy(a);
    EXPECT_TRUE(Take().empty());  // takes effect at the end of the frame
    world.Step(0.f);
    EXPECT_EQ(Take(), (Calls{"a.OnDisable", "a.OnDestroy"}));  // no more Updates once doomed
}

TEST_F(LifecycleTest, FixedStepsPerFrame) {
    GameObject::Create("a")->AddComponent<Probe>();
    world.Step(0.f);
    struct Case { float dt; int steps; };
    for (Case c : {Case{0.005f, 0}, Case{0.015f, 1}, Case{0.05f, 2}, Case{0.011f, 1}}) {
        Take();
        world.Step(c.dt);
        const auto calls = Take();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.FixedUpdate"), c.steps) << "dt " << c.dt;
    }
}

TEST_F(LifecycleTest, InactiveObjectAwakesAtFirstActivation) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent);
    parent->SetActive(false);
    parent->AddComponent<Probe>();
    child->AddComponent<Probe>();
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"p.OnDisable", "c.OnDisable"}));
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"p.OnEnable"}));
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilClosed) {
    {
        World::BuildScope scope(world);
        GameObject* a = GameObject::Create("a");
        a->AddComponent<Probe>();
        GameObject::Create("b", a)->AddComponent<Probe>();
        EXPECT_TRUE(Take().empty());
    }
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyTakesChildrenAndRefsReadEmpty) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    b->AddComponent<Probe>();
    ObjectRef<GameObject> ra = a, rb = b;
    ObjectRef<Probe> probe = b->GetComponent<Probe>();
    GameObject::Destroy(a);
    EXPECT_TRUE(rb);  // alive until the end of the frame
    world.Step(0.f);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    EXPECT_FALSE(probe);
    EXPECT_TRUE(world.roots().empty());
    // A new object reusing the slot does not revive the old reference.
    GameObject::Create("new");
    EXPECT_FALSE(ra);
}

TEST_F(LifecycleTest, InstantiateDeepCopiesAndRenames) {
    GameObject* tpl = GameObject::Create("Star");
    tpl->tag = "Smile";
    tpl->transform()->SetLocalPosition({1, 2, 0});
    GameObject* kid = GameObject::Create("glow", tpl);
    kid->SetActive(false);
    kid->AddComponent<Probe>();
    Take();
    GameObject* parent = GameObject::Create("pool");
    GameObject* copy = GameObject::Instantiate(*tpl, parent);
    EXPECT_EQ(copy->name, "Star(Clone)");
    EXPECT_EQ(copy->tag, "Smile");
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->transform()->localPosition(), (Vector3{1, 2, 0}));
    ASSERT_EQ(copy->childCount(), 1);
    EXPECT_EQ(copy->GetChild(0)->name, "glow");
    EXPECT_FALSE(copy->GetChild(0)->activeSelf());
    EXPECT_NE(copy->GetChild(0)->GetComponent<Probe>(), kid->GetComponent<Probe>());
    EXPECT_TRUE(Take().empty());  // the inactive child is not awake
    copy->GetChild(0)->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"glow.Awake", "glow.OnEnable"}));
}

TEST_F(LifecycleTest, FindByPathAndSiblingOrder) {
    GameObject* root = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("panel", root);
    GameObject::Create("x", panel);
    GameObject* y = GameObject::Create("y", panel);
    EXPECT_EQ(world.Find("Canvas/panel/y"), y);
    EXPECT_EQ(root->Find("panel/y"), y);
    EXPECT_EQ(world.Find("Canvas/nothing"), nullptr);
    y->SetSiblingIndex(0);
    EXPECT_EQ(panel->GetChild(0), y);
    EXPECT_EQ(y->path(), "Canvas/panel/y");
}

TEST_F(LifecycleTest, ReparentKeepsWorldPosition) {
    GameObject* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({10, 0, 0});
    a->transform()->SetLocalScale({2, 2, 1});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({14, 4, 0});
    b->SetParent(a);
    EXPECT_NEAR(b->transform()->localPosition().x, 2, 1e-5);
    EXPECT_NEAR(b->transform()->position().y, 4, 1e-5);
    EXPECT_NEAR(b->transform()->localScale().x, 0.5, 1e-5);
}
