// World matrices are kept between asks; each change above or at an object must show in
// its position and in the inverse taken after it.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

using namespace engine;

namespace {

// g (root) > p at (1, 0, 0) > c at (1, 0, 0); `change` may return another object whose
// child's position is asked for instead.
struct ChainCase {
    const char* what;
    // Makes the change and returns the object whose first child is then asked: p itself, or the
    // copy of it.
    std::function<GameObject*(GameObject& g, GameObject& p)> change;
    Vector3 position;
};

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-5) << what;
    EXPECT_NEAR(a.y, b.y, 1e-5) << what;
    EXPECT_NEAR(a.z, b.z, 1e-5) << what;
}

}  // namespace

// Each expected position follows from the chain: scaling the root by 2 doubles 1 + 1 to 4, turning
// it 90 degrees about z takes (2, 0, 0) to (0, 2, 0), and putting p at -1 leaves its child at -1 +
// 1 = 0.
TEST(TransformTest, KeptWorldMatricesFollowEveryChange) {
    const ChainCase cases[] = {
        {"nothing", [](GameObject&, GameObject& p) { return &p; }, {2, 0, 0}},
        {"the root moved", [](GameObject& g, GameObject& p) { g.transform()->SetLocalPosition({0, 5, 0}); return &p; },
         {2, 5, 0}},
        {"the root scaled", [](GameObject& g, GameObject& p) { g.transform()->SetLocalScale({2, 2, 2}); return &p; },
         {4, 0, 0}},
        {"the root turned", [](GameObject& g, GameObject& p) { g.transform()->SetLocalEulerAngles({0, 0, 90}); return &p; },
         {0, 2, 0}},
        {"the parent set in world space",
         [](GameObject&, GameObject& p) { p.transform()->SetPosition({-1, 0, 0}); return &p; }, {0, 0, 0}},
        {"the parent made a root, then the old root moved",
         [](GameObject& g, GameObject& p) {
             // g still stands at the origin here, so p is at (1, 0, 0) both locally and in the
             // world; the later move of g must no longer reach c.
             p.SetParent(nullptr);
             g.transform()->SetLocalPosition({0, 5, 0});
             return &p;
         },
         {2, 0, 0}},
        {"a copy of the parent, moved",
         [](GameObject& g, GameObject& p) {
             // The copy brings its own child at local (1, 0, 0), so moving the copy to (0, 3, 0)
             // puts that child at (1, 3, 0).
             GameObject* copy = GameObject::Instantiate(p, &g);
             copy->transform()->SetLocalPosition({0, 3, 0});
             return copy;
         },
         {1, 3, 0}},
    };
    for (const auto& k : cases) {
        World world;
        GameObject* g = GameObject::Create("g");
        GameObject* p = GameObject::Create("p", g);
        GameObject* c = GameObject::Create("c", p);
        p->transform()->SetLocalPosition({1, 0, 0});
        c->transform()->SetLocalPosition({1, 0, 0});
        // Asking for the position and the inverse before the change gives both a chance to be
        // kept; without this, a stale matrix could go unnoticed.
        ExpectNear(c->transform()->position(), {2, 0, 0}, "before");
        ExpectNear(c->transform()->InverseTransformPoint({2, 0, 0}), {0, 0, 0}, "before");
        const Transform* asked = k.change(*g, *p)->transform()->GetChild(0);
        const Vector3 at = asked->position();
        ExpectNear(at, k.position, k.what);
        ExpectNear(asked->InverseTransformPoint(at), {0, 0, 0}, k.what);
        // c is checked even where the change returned the copy: its own matrix and inverse must
        // still agree.
        ExpectNear(c->transform()->InverseTransformPoint(c->transform()->position()), {0, 0, 0}, k.what);
    }
}
