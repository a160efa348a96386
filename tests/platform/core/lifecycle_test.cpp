/*
 * Drives a World frame by frame and checks which hooks its components get and in what order, from
 * creation through activation, copying and re-parenting to destruction. Probe components write
 * entries such as "a.Update" into one shared log, and Take hands that log over and empties it, so
 * an expected list covers just the calls since the last Take. Awake and OnEnable come with the
 * call that creates or activates, unless a build scope holds them back, while Start, the updates
 * and the removal of destroyed objects wait for a Step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/core/probe.h"

using namespace engine;

namespace {

using test_support::Calls;
using test_support::Probe;

class LifecycleTest : public ::testing::Test {
protected:
    // The log is static and outlives a test, so entries left by an earlier one must be cleared
    // before the body runs.
    void SetUp() override { Probe::Reset(); }
    static Calls Take() { return Probe::Take(); }
    // Create is given no world, so this one has to exist before a test body makes its objects.
    World world;
};

}  // namespace

TEST_F(LifecycleTest, OrderFromCreationToDestroy) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Probe>();
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    world.Step(0.02f);
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    world.Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate"}));  // no fixed step fits in 0.01 s
    GameObject::Destroy(a);
    EXPECT_TRUE(Take().empty());  // takes effect at the end of the frame
    world.Step(0.f);
    EXPECT_EQ(Take(), (Calls{"a.OnDisable", "a.OnDestroy"}));  // no more Updates once doomed
}

// Time that does not fill a fixed step of 0.02 s is carried into the next frame, so the cases
// depend on their order.
TEST_F(LifecycleTest, FixedStepsPerFrame) {
    GameObject::Create("a")->AddComponent<Probe>();
    // A frame of zero length gets Start out of the way and leaves no time carried over.
    world.Step(0.f);
    struct Case { float dt; int steps; };
    // The carried time runs 0.005 (no step), 0.02 (one step, 0 left), 0.05 (two steps, 0.01 left),
    // 0.021 (one step).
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
    // The parent is switched off before the probes are added; otherwise they would wake at once.
    parent->SetActive(false);
    parent->AddComponent<Probe>();
    child->AddComponent<Probe>();
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"p.OnDisable", "c.OnDisable"}));
    // Switching the child off under an inactive parent logs nothing, since it already had its
    // OnDisable. The parent's return then skips it, and the parent gets OnEnable without a second
    // Awake.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"p.OnEnable"}));
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilClosed) {
    GameObject* old = GameObject::Create("old");
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Probe>();
    {
        // The scope holds the hooks back until its destructor runs at the closing brace. They then
        // come in the order the changes were made, with each object's Awake and OnEnable together.
        World::BuildScope scope(world);
        GameObject* a = GameObject::Create("a");
        a->AddComponent<Probe>();
        GameObject::Create("b", a)->AddComponent<Probe>();
        // What changes on objects made before the scope waits too.
        old->AddComponent<Probe>();
        // This probe was added outside the scope but never woke, so without the scope its Awake
        // would run right here.
        hidden->SetActive(true);
        EXPECT_TRUE(Take().empty());
    }
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "old.Awake", "old.OnEnable",
                             "hidden.Awake", "hidden.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyTakesChildrenAndRefsReadEmpty) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    b->AddComponent<Probe>();
    ObjectRef<GameObject> ra = a, rb = b;
    ObjectRef<Probe> probe = b->GetComponent<Probe>();
    // Only the parent is named; the child and its Probe go with it.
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
    // Inactive before its Probe is added, so neither the original nor the copy wakes until
    // switched on.
    kid->SetActive(false);
    kid->AddComponent<Probe>();
    Take();
    GameObject* parent = GameObject::Create("pool");
    GameObject* copy = GameObject::Instantiate(*tpl, parent);
    // The suffix goes to the copied root alone; the child below keeps its plain name.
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
    // A path given to the world starts with the root's name, one given to an object starts below
    // that object.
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
    // With the parent at x 10 and scale 2, world x 14 becomes local (14 - 10) / 2 = 2, and a scale
    // of 1 becomes 1 / 2 = 0.5.
    b->SetParent(a);
    EXPECT_NEAR(b->transform()->localPosition().x, 2, 1e-5);
    EXPECT_NEAR(b->transform()->position().y, 4, 1e-5);
    EXPECT_NEAR(b->transform()->localScale().x, 0.5, 1e-5);
}

namespace {

// Takes every hook from Probe without declaring one of its own.
class ProbeHeir : public ComponentOf<ProbeHeir, Probe> {};

// One change to a fresh tree, and the Update calls expected from the frame after it.
struct BetweenFramesCase {
    const char* what;
    std::function<void(GameObject& a, GameObject& b, GameObject& c)> change;
    Calls updates;
};

}  // namespace

// The frame keeps what it found to run while nothing changes; each kind of change between
// two frames must show in the next one's Updates.
TEST_F(LifecycleTest, UpdatesFollowChangesMadeBetweenFrames) {
    // The tree has roots a and b, with c under a. Updates go depth first in sibling order, so the
    // unchanged tree gives a, c, b.
    const BetweenFramesCase cases[] = {
        {"nothing", [](GameObject&, GameObject&, GameObject&) {}, {"a.Update", "c.Update", "b.Update"}},
        {"reorder", [](GameObject&, GameObject& b, GameObject&) { b.SetSiblingIndex(0); },
         {"b.Update", "a.Update", "c.Update"}},
        {"deactivate a parent", [](GameObject& a, GameObject&, GameObject&) { a.SetActive(false); }, {"b.Update"}},
        {"disable a component", [](GameObject&, GameObject&, GameObject& c) { c.GetComponent<Probe>()->SetEnabled(false); },
         {"a.Update", "b.Update"}},
        {"re-parent", [](GameObject&, GameObject& b, GameObject& c) { c.SetParent(&b); },
         {"a.Update", "b.Update", "c.Update"}},
        {"destroy", [](GameObject&, GameObject& b, GameObject&) { GameObject::Destroy(&b); }, {"a.Update", "c.Update"}},
        {"create one with inherited hooks",
         [](GameObject&, GameObject&, GameObject&) { GameObject::Create("d")->AddComponent<ProbeHeir>(); },
         {"a.Update", "c.Update", "b.Update", "d.Update"}},
    };
    for (const auto& k : cases) {
        world.Clear();
        GameObject* a = GameObject::Create("a");
        GameObject* b = GameObject::Create("b");
        GameObject* c = GameObject::Create("c", a);
        for (GameObject* g : {a, b, c}) g->AddComponent<Probe>();
        // This frame makes the world find what it has to run, so the change that follows meets a
        // remembered result, not an empty one.
        world.Step(0.f);
        k.change(*a, *b, *c);
        // Drops the entries of the setup, the first frame and the change itself.
        Take();
        world.Step(0.f);
        Calls updates;
        // The dot in ".Update" matters: without it "a.LateUpdate" and "a.FixedUpdate" would match
        // too.
        for (const auto& call : Take())
            if (call.ends_with(".Update")) updates.push_back(call);
        EXPECT_EQ(updates, k.updates) << k.what;
    }
}
