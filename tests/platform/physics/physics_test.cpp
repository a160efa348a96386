/*
 * Checks colliders at three levels: whether a point lies in a shape, what point and ray queries
 * return, and when trigger callbacks fire. Objects are placed by their transform first and then
 * given a collider, so expected values can be worked out by hand from position, rotation and
 * scale. Point and ray queries see moved, disabled or re-enabled colliders without a step, while
 * trigger callbacks are checked after World::Step(). Destroyed objects are followed by a step of
 * zero time, so that they are gone before the next query.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/i_trigger_handler_2d.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/polygon_collider_2d.h"

using namespace engine;

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    World world;

    // The angles are in degrees, and the defaults give an unrotated object of unit scale at the
    // origin.
    static GameObject* Object(const char* name, Vector3 pos = {}, Vector3 euler = {}, Vector3 scale = {1, 1, 1}) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetLocalPosition(pos);
        g->transform()->SetLocalEulerAngles(euler);
        g->transform()->SetLocalScale(scale);
        return g;
    }
};

// Records the names of what entered its object's trigger.
class EnterLog : public ComponentOf<EnterLog, Behaviour>, public ITriggerHandler2D {
public:
    ENGINE_COMPONENT(EnterLog)
    std::vector<std::string> entered;
    void OnTriggerEnter2D(Collider2D& other) override { entered.push_back(other.name()); }
};

}  // namespace

TEST_F(PhysicsTest, PointInShape) {
    using Make = std::function<void(GameObject*)>;
    // Before any transform the box spans x from 0 to 2 and y from -0.5 to 0.5. Turned 90 degrees
    // about z it spans y from 0 to 2 instead, which is why (0, 1.9) becomes inside and (1.9, 0)
    // outside.
    const Make box = [](GameObject* g) {
        auto* b = g->AddComponent<BoxCollider2D>();
        b->size = {2, 1};
        b->offset = {1, 0};
    };
    // At scale (1, 3, 1) the circle stays round with radius 3, so (0, 2.9) is inside. Unscaled,
    // (0.8, 0.8) lies about 1.13 from the centre and is outside.
    const Make circle = [](GameObject* g) { g->AddComponent<CircleCollider2D>()->radius = 1; };
    const Make lShape = [](GameObject* g) {  // concave: the notch at (1.5, 1.5) is outside
        g->AddComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    };
    const Make flatBox = [](GameObject* g) { g->AddComponent<BoxCollider>()->size = {2, 2, 2}; };
    struct Case {
        const char* what;
        Make make;
        Vector3 pos, euler, scale;
        Vector2 point;
        bool inside;
    };
    // Points exactly on the border count as inside, as the row with (2, 0.5), a corner of the box,
    // requires.
    const Case cases[] = {
        {"box offset, inside", box, {}, {}, {1, 1, 1}, {1.9f, 0.4f}, true},
        {"box offset, left of it", box, {}, {}, {1, 1, 1}, {-0.1f, 0}, false},
        {"box on its edge", box, {}, {}, {1, 1, 1}, {2, 0.5f}, true},
        {"box turned 90 degrees", box, {}, {0, 0, 90}, {1, 1, 1}, {0, 1.9f}, true},
        {"box turned, old spot", box, {}, {0, 0, 90}, {1, 1, 1}, {1.9f, 0}, false},
        {"circle moved", circle, {5, 5, 0}, {}, {1, 1, 1}, {5.7f, 5.7f}, true},
        {"circle scaled by its larger axis", circle, {}, {}, {1, 3, 1}, {0, 2.9f}, true},
        {"circle outside", circle, {}, {}, {1, 1, 1}, {0.8f, 0.8f}, false},
        {"L arm", lShape, {}, {}, {1, 1, 1}, {0.5f, 1.5f}, true},
        {"L notch", lShape, {}, {}, {1, 1, 1}, {1.5f, 1.5f}, false},
        {"2D ignores z", circle, {0, 0, 7}, {}, {1, 1, 1}, {0.5f, 0}, true},
        {"3D box seen as its XY face", flatBox, {}, {}, {1, 1, 1}, {0.9f, -0.9f}, true},
    };
    for (const Case& c : cases) {
        GameObject* g = Object(c.what, c.pos, c.euler, c.scale);
        c.make(g);
        // Looks up the common base class, so the same line finds 2D and 3D colliders.
        const auto* collider = g->GetComponent<Collider>();
        // Lifts the point to the object's own z, so that the inverse transform brings it into the
        // plane of the local shape.
        const Vector3 world3 = Vector3(c.point) + Vector3{0, 0, c.pos.z};
        const Vector3 local = g->transform()->InverseTransformPoint(world3);
        bool inside = collider->LocalShape().Contains({local.x, local.y});
        // The local result stands for the 3D box alone. For a 2D collider it is replaced by the
        // answer of the overlap query, and the world-space shape is checked separately.
        if (auto* c2 = dynamic_cast<const Collider2D*>(collider)) {
            inside = Physics2D::OverlapPoint(c.point) == c2;
            EXPECT_EQ(c2->WorldShape().Contains(c.point), c.inside) << c.what;
        }
        EXPECT_EQ(inside, c.inside) << c.what;
        GameObject::Destroy(g);
        // The next case queries the whole world, so this collider has to be gone by then.
        world.Step(0);
    }
}

TEST_F(PhysicsTest, OverlapPointPrefersLowestZAndSkipsDisabled) {
    auto* back = Object("back", {0, 0, 1})->AddComponent<CircleCollider2D>();
    auto* front = Object("front", {0, 0, -1})->AddComponent<CircleCollider2D>();
    // Both circles cover the point, and the one at z = -1 wins over the one at z = 1 although it
    // was created later.
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}), front);
    front->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}), back);
    // Disabling a component and deactivating its object both remove the collider from queries at
    // once, with no step in between.
    back->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}), nullptr);
}

TEST_F(PhysicsTest, Raycast2DStartsInsideOrRunsToTheNearestEdge) {
    auto* slot = Object("slot", {3, 0, 0})->AddComponent<CircleCollider2D>();
    // A camera ray has no XY direction: only what lies under its origin is hit.
    RaycastHit2D under = Physics2D::Raycast({3.2f, 0}, {0, 0});
    // The origin is 0.2 from the circle's centre, so the ray starts inside and reports distance 0.
    ASSERT_TRUE(under);
    EXPECT_EQ(under.collider.get(), slot);
    EXPECT_EQ(under.distance, 0);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));

    RaycastHit2D along = Physics2D::Raycast({0, 0}, {1, 0}, 6);
    ASSERT_TRUE(along);
    // The centre is at x = 3 and the near edge at 2.5, so the default radius is 0.5. A limit of 2
    // therefore ends the ray short of it.
    EXPECT_NEAR(along.distance, 2.5f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
}

TEST_F(PhysicsTest, RayHitsTheNearestThroughATiltedPlane) {
    // A board tilted 45° about x through the origin, and a 2D panel standing behind it.
    auto* board = Object("board", {}, {45, 0, 0})->AddComponent<BoxCollider>();
    board->size = {2, 2, 0.1f};
    auto* panel = Object("panel", {0, 0, 5})->AddComponent<BoxCollider2D>();
    panel->size = {10, 10};

    const Ray ray{{0, 0.5f, -10}, {0, 0, 1}};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider.get(), board);
    EXPECT_EQ(hit.transform(), board->transform());
    // The hit lies on the box's middle plane, not on its front face: half the thickness of 0.1
    // would otherwise bring it about 0.07 closer, far outside the tolerance.
    EXPECT_NEAR(hit.distance, 10.5f, 1e-4f);  // the tilted plane holds y = z
    EXPECT_NEAR(hit.point.z, 0.5f, 1e-4f);

    const auto all = Physics::RaycastAll(ray);
    // Results come nearest first, and a 3D ray also reports 2D colliders, here the panel 15 units
    // from the origin at z = -10.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider.get(), panel);
    EXPECT_NEAR(all[1].distance, 15, 1e-4f);

    // Above the board's top edge (local y > 1) the ray passes it and meets the panel.
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0.8f, -10}, {0, 0, 1}}, hit));
    // At height 0.8 the ray meets the tilted plane at local y = 0.8 * √2, about 1.13, past the
    // half height of 1. At 0.5 it was about 0.71 and hit.
    EXPECT_EQ(hit.collider.get(), panel);
    // The first ray needs 10.5 units to reach the board, so a limit of 10 finds nothing.
    EXPECT_FALSE(Physics::Raycast(ray, hit, 10));
}

TEST_F(PhysicsTest, DownwardProbeFindsTheCellBelowAndForgetsItWhenDestroyed) {
    // Cells lie flat: rotating 90° about x turns their XY face up.
    auto* low = Object("low", {0, 0, 0}, {90, 0, 0})->AddComponent<BoxCollider>();
    auto* high = Object("high", {0, 1, 0}, {90, 0, 0})->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.2f, 3, 0.3f}, {0, -1, 0}, hit, 100));
    EXPECT_EQ(hit.collider.get(), high);
    // From y = 3 down to the cell at y = 1 is 2 units. The lower cell is on the same line but
    // farther away.
    EXPECT_NEAR(hit.distance, 2, 1e-4f);

    GameObject::Destroy(high->gameObject());
    // Zero time passes, but the step completes the destruction, after which the collider reference
    // kept in the hit reads as empty.
    world.Step(0);
    EXPECT_FALSE(hit.collider);  // the kept hit does not dangle
    ASSERT_TRUE(Physics::Raycast({0.2f, 3, 0.3f}, {0, -1, 0}, hit, 100));
    EXPECT_EQ(hit.collider.get(), low);
}

TEST_F(PhysicsTest, TriggerEnterFiresOncePerEntry) {
    GameObject* stroke = Object("stroke");
    auto* log = stroke->AddComponent<EnterLog>();
    auto* poly = stroke->AddComponent<PolygonCollider2D>();
    poly->isTrigger = true;
    Object("f0", {3, 0, 0})->AddComponent<CircleCollider2D>();
    Object("s0", {-3, 0, 0})->AddComponent<BoxCollider2D>();

    world.Step(0.016f);
    poly->points = {{0, 0}, {2, 0}};  // a stroke still short of f0
    world.Step(0.016f);
    // Covers both steps above. The circle at x = 3 begins at 2.5, so a stroke that ends at 2 does
    // not touch it.
    EXPECT_TRUE(log->entered.empty());

    poly->points = {{0, 0}, {2, 0}, {2.8f, 0.1f}};  // reaches into f0
    world.Step(0.016f);
    // The second step with an unchanged overlap must add nothing, because an entry is reported
    // when contact begins and not while it lasts.
    world.Step(0.016f);
    EXPECT_EQ(log->entered, (std::vector<std::string>{"f0"}));

    // Encircling s0 from outside, without crossing it, still overlaps it.
    poly->points = {{-5, -2}, {-1, -2}, {-1, 2}, {-5, 2}};
    // The rectangle contains s0 at (-3, 0) and no longer reaches f0, so this step both reports s0
    // and ends the contact with f0. Without that ending, the return to f0 would not count as an
    // entry.
    world.Step(0.016f);
    poly->points = {{0, 0}, {2.8f, 0}};  // back into f0: a second entry
    world.Step(0.016f);
    EXPECT_EQ(log->entered, (std::vector<std::string>{"f0", "s0", "f0"}));

    // A trigger disabled and enabled again starts its contacts afresh.
    poly->SetEnabled(false);
    poly->SetEnabled(true);
    // No step ran while the trigger was off, so the toggle itself must forget the contacts. The
    // stroke still reaches f0, which gives the fourth entry.
    world.Step(0.016f);
    EXPECT_EQ(log->entered.size(), 4u);
}
