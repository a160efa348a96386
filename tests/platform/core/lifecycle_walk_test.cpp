// What a lifecycle callback may do to the walk it is called from: every object of the
// subtree still gets each call exactly once, whatever the callback re-parents, reorders,
// activates, creates or destroys.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "platform/core/probe.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

using namespace engine;
using test_support::Calls;
using test_support::Probe;

namespace {

// P with children a, b, c; each has a probe.
struct Family {
    GameObject* P;
    GameObject* a;
    GameObject* b;
    GameObject* c;
};

// One row of the table: `operation` starts the walk, `action` runs once inside it, right after the
// call named in `after`, and `expected` is the whole log from the operation on, in order.
struct WalkCase {
    const char* what;
    // False leaves P inactive during set-up, so the Awake and OnEnable calls are still to come and
    // belong to the operation; true lets them happen in set-up, where their log is thrown away.
    bool startActive;
    const char* after;                     // the call the action runs in
    std::function<void(Family&)> action;
    std::function<void(Family&, World&)> operation;
    Calls expected;
};

void Activate(Family& f, World&) { f.P->SetActive(true); }
void Deactivate(Family& f, World&) { f.P->SetActive(false); }
// The step of no length belongs to the operation, so calls made by Destroy and calls made by the
// step that follows both reach the log before it is compared.
void DestroyP(Family& f, World& w) {
    GameObject::Destroy(f.P);
    w.Step(0);
}
void ClearWorld(Family&, World& w) { w.Clear(); }
// Start, Update and LateUpdate come from the frame, not from the activation. The case that
// destroys b needs both, to show that b is missing from the wake-up and from the frame after it.
void ActivateAndRunAFrame(Family& f, World& w) {
    f.P->SetActive(true);
    w.Step(0.01f);
}

// A parent comes before its children, and each object gets its Awake and OnEnable together before
// the next is told. The reorder and re-parent rows expect this same list: moving a to the end in
// its own Awake neither skips b nor tells a twice.
const Calls kAllAwake{"P.Awake", "P.OnEnable", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"};
const Calls kAllDisabled{"P.OnDisable", "a.OnDisable", "b.OnDisable", "c.OnDisable"};
const Calls kAllDestroyed{"P.OnDisable", "P.OnDestroy", "a.OnDisable", "a.OnDestroy",
                          "b.OnDisable", "b.OnDestroy", "c.OnDisable", "c.OnDestroy"};

const WalkCase kWalkCases[] = {
    {"reorder in Awake", false, "a.Awake", [](Family& f) { f.a->transform()->SetAsLastSibling(); }, Activate, kAllAwake},
    {"reorder in OnEnable", false, "a.OnEnable", [](Family& f) { f.a->transform()->SetAsLastSibling(); }, Activate,
     kAllAwake},
    {"re-parent to the root in Awake", false, "a.Awake", [](Family& f) { f.a->SetParent(nullptr); }, Activate,
     kAllAwake},
    {"re-parent a later sibling under an earlier one in OnEnable", false, "b.OnEnable",
     [](Family& f) { f.c->SetParent(f.a); }, Activate, kAllAwake},
    {"instantiate in Awake wakes the copy and nothing else", false, "a.Awake",
     [](Family&) {
         // t is made active and at the root, so it wakes while a is still inside its Awake: the
         // calls of t and its copy stand between a.Awake and a.OnEnable.
         GameObject* t = GameObject::Create("t");
         t->AddComponent<Probe>();
         GameObject::Instantiate(*t);
     },
     Activate,
     {"P.Awake", "P.OnEnable", "a.Awake", "t.Awake", "t.OnEnable", "t(Clone).Awake", "t(Clone).OnEnable",
      "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"}},
    {"deactivate the parent in OnEnable", false, "a.OnEnable", [](Family& f) { f.P->SetActive(false); }, Activate,
     {"P.Awake", "P.OnEnable", "a.Awake", "a.OnEnable", "P.OnDisable", "a.OnDisable"}},
    {"destroy a sibling in Awake: it never wakes", false, "a.Awake", [](Family& f) { GameObject::Destroy(f.b); },
     ActivateAndRunAFrame,
     {"P.Awake", "P.OnEnable", "a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable", "P.Start", "P.Update", "a.Start",
      "a.Update", "c.Start", "c.Update", "P.LateUpdate", "a.LateUpdate", "c.LateUpdate"}},
    {"reorder in OnDisable", true, "a.OnDisable", [](Family& f) { f.a->transform()->SetAsLastSibling(); }, Deactivate,
     kAllDisabled},
    {"reorder in OnDestroy", true, "a.OnDestroy", [](Family& f) { f.a->transform()->SetAsLastSibling(); }, DestroyP,
     kAllDestroyed},
    {"re-parent a sibling to the root in OnDestroy spares it", true, "a.OnDestroy",
     [](Family& f) { f.b->SetParent(nullptr); }, DestroyP,
     {"P.OnDisable", "P.OnDestroy", "a.OnDisable", "a.OnDestroy", "c.OnDisable", "c.OnDestroy"}},
    {"re-parent an outsider under a child already told, in OnDestroy", true, "c.OnDestroy",
     [](Family& f) {
         // x wakes as a root of its own, hence x.Awake after c.OnDestroy, and then goes under a,
         // which has had its last call. It must still be disabled and destroyed with its new
         // parent.
         GameObject* x = GameObject::Create("x");
         x->AddComponent<Probe>();
         x->SetParent(f.a);
     },
     DestroyP,
     {"P.OnDisable", "P.OnDestroy", "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy", "c.OnDisable",
      "c.OnDestroy", "x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"}},
    {"re-parent an outsider under a child already told, in OnDestroy at teardown", true, "c.OnDestroy",
     [](Family& f) {
         // At teardown x is first a root and then a child of a, so it could be met by either way;
         // the list allows it one OnDisable and one OnDestroy.
         GameObject* x = GameObject::Create("x");
         x->AddComponent<Probe>();
         x->SetParent(f.a);
     },
     ClearWorld,
     {"P.OnDisable", "P.OnDestroy", "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy", "c.OnDisable",
      "c.OnDestroy", "x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"}},
    {"a root made in OnDestroy at teardown is told too", true, "a.OnDestroy",
     [](Family&) { GameObject::Create("r")->AddComponent<Probe>(); }, ClearWorld,
     {"P.OnDisable", "P.OnDestroy", "a.OnDisable", "a.OnDestroy", "r.Awake", "r.OnEnable", "b.OnDisable",
      "b.OnDestroy", "c.OnDisable", "c.OnDestroy", "r.OnDisable", "r.OnDestroy"}},
    {"a child made under the dying parent in OnDestroy never wakes", true, "a.OnDestroy",
     [](Family& f) { GameObject::Create("d", f.P)->AddComponent<Probe>(); }, DestroyP, kAllDestroyed},
    {"a component disabled in Update and enabled in LateUpdate gets no LateUpdate before its Start", false,
     "a.Update",
     [](Family& f) {
         // This runs before b has had its turn in the frame, so b logs OnDisable and neither Start
         // nor Update.
         f.b->GetComponent<Probe>()->SetEnabled(false);
         // An action may register another, since the probe removes its entry before running it.
         // `f` refers to the Family in the test body, which outlives the step.
         Probe::After("a.LateUpdate", [&f] { f.b->GetComponent<Probe>()->SetEnabled(true); });
     },
     [](Family& f, World& w) {
         Activate(f, w);
         // Drops the calls of the activation, so the expected list begins at P.Start; the action
         // registered for a.Update stays pending.
         Probe::Take();
         w.Step(0.01f);
     },
     {"P.Start", "P.Update", "a.Start", "a.Update", "b.OnDisable", "c.Start", "c.Update", "P.LateUpdate",
      "a.LateUpdate", "b.OnEnable", "c.LateUpdate"}},
};

// GoogleTest finds this by argument-dependent lookup and shows the description when a case fails,
// in place of the raw bytes of the struct.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.what; }

class LifecycleWalkTest : public ::testing::TestWithParam<WalkCase> {
protected:
    // The log and the pending actions are static and would carry over to the next case; an action
    // whose call never came would still refer to a Family that is gone.
    void SetUp() override { Probe::Reset(); }
    World world;
};

}  // namespace

TEST_P(LifecycleWalkTest, EveryObjectGetsEachCallOnce) {
    const WalkCase& c = GetParam();
    Family f{};
    f.P = GameObject::Create("P");
    // Set before any probe or child exists: under an inactive P nothing wakes until the operation.
    f.P->SetActive(c.startActive);
    f.P->AddComponent<Probe>();
    // The children are made in the order a, b, c, which is the sibling order the expected lists
    // rely on.
    for (auto [slot, name] : {std::pair{&f.a, "a"}, std::pair{&f.b, "b"}, std::pair{&f.c, "c"}})
        (*slot = GameObject::Create(name, f.P))->AddComponent<Probe>();
    Probe::Take();
    // Registered only after the set-up log is dropped, so the action belongs to the operation. It
    // holds `c` and `f` by reference, and both live until the test ends.
    Probe::After(c.after, [&] { c.action(f); });
    c.operation(f, world);
    EXPECT_EQ(Probe::Take(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LifecycleWalkTest, ::testing::ValuesIn(kWalkCases),
                         [](const auto& info) {
                             // Test names can't hold spaces or punctuation, so "reorder in Awake"
                             // becomes "reorderinAwake". Two descriptions must therefore differ in
                             // their letters or digits, or their names would clash.
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });
