/*
 * Exercises the tweens that Transform starts on itself, on a child whose parent is offset so that
 * world and local results can be told apart. A table runs most of them from start to end state,
 * and separate tests look at what happens on the way: the direction of a rotation, the reach of
 * punch and shake, and what DOKill stops. Time passes only when a test steps the fixture's world.
 */
#include <functional>
#include <string>

#include "platform/tween/tween.h"
#include "tween_fixture.h"

using namespace engine;

namespace {

class TransformTweensTest : public TweenFixture {
protected:
    // A parent moved, scaled and turned, so world and local values differ.
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    // Bound to the child made just above, so the declaration order of these members matters.
    Transform& t = *child->transform();

    void SetUp() override {
        // With the parent at x = 10, the child's local (1, 2, 3) is (11, 2, 3) in the world. A
        // single-axis world move must leave the other two world values alone, so DOMoveY(4) ends
        // at (11, 4, 3).
        parent->transform()->SetLocalPosition({10, 0, 0});
        t.SetLocalPosition({1, 2, 3});
        t.SetLocalScale({1, 2, 1});
    }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST_F(TransformTweensTest, EndStates) {
    struct Case {
        std::string name;
        std::function<Tween(Transform&)> start;
        std::function<Vector3(Transform&)> read;
        Vector3 expected;
    };
    const Case cases[] = {
        {"DOMove", [](Transform& x) { return x.DOMove({5, 5, 5}, 1); }, &Transform::position, {5, 5, 5}},
        {"DOLocalMove", [](Transform& x) { return x.DOLocalMove({5, 5, 5}, 1); }, &Transform::localPosition, {5, 5, 5}},
        {"DOMoveX", [](Transform& x) { return x.DOMoveX(4, 1); }, &Transform::position, {4, 2, 3}},
        {"DOMoveY", [](Transform& x) { return x.DOMoveY(4, 1); }, &Transform::position, {11, 4, 3}},
        {"DOMoveZ", [](Transform& x) { return x.DOMoveZ(4, 1); }, &Transform::position, {11, 2, 4}},
        {"DOLocalMoveX", [](Transform& x) { return x.DOLocalMoveX(4, 1); }, &Transform::localPosition, {4, 2, 3}},
        {"DOLocalMoveY", [](Transform& x) { return x.DOLocalMoveY(4, 1); }, &Transform::localPosition, {1, 4, 3}},
        {"DOLocalMoveZ", [](Transform& x) { return x.DOLocalMoveZ(4, 1); }, &Transform::localPosition, {1, 2, 4}},
        {"DOScale", [](Transform& x) { return x.DOScale({3, 4, 5}, 1); }, &Transform::localScale, {3, 4, 5}},
        {"DOScale uniform", [](Transform& x) { return x.DOScale(3, 1); }, &Transform::localScale, {3, 3, 3}},
        {"DOScaleX", [](Transform& x) { return x.DOScaleX(3, 1); }, &Transform::localScale, {3, 2, 1}},
        {"DOScaleY", [](Transform& x) { return x.DOScaleY(3, 1); }, &Transform::localScale, {1, 3, 1}},
        {"DOLocalRotate", [](Transform& x) { return x.DOLocalRotate({0, 0, 90}, 1); }, &Transform::localEulerAngles,
         {0, 0, 90}},
        {"DOPunchScale", [](Transform& x) { return x.DOPunchScale({1, 1, 0}, 1); }, &Transform::localScale, {1, 2, 1}},
        {"DOShakePosition", [](Transform& x) { return x.DOShakePosition(1, 2); }, &Transform::position, {11, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts position and scale back for the next case, but not rotation. That is enough while
        // just one row reads angles; a second one would start from 90 degrees.
        SetUp();
        Tween tween = c.start(t);
        // Relies on each row lasting one second: the first half must leave the tween running and
        // the second must end it.
        Run(0.5f);
        EXPECT_TRUE(tween.IsActive());
        Run(0.5f);
        ExpectNear(c.read(t), c.expected);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TransformTweensTest, RotateTakesTheShortWay) {
    t.SetLocalEulerAngles({0, 0, 350});
    t.DORotate({0, 0, 10}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    // The short way from 350 to 10 passes 360 at half time, while the long way would be at 180.
    // The remainder folds 0 and 360 together, so either form of the angle passes.
    EXPECT_NEAR(std::remainder(t.eulerAngles().z, 360.f), 0, 1e-3f);
    Run(0.5f);
    EXPECT_NEAR(std::remainder(t.eulerAngles().z - 10, 360.f), 0, 1e-3f);
}

TEST_F(TransformTweensTest, PunchAndShakeSwingWithinTheirReach) {
    t.DOPunchScale({1, 0, 0}, 1);
    t.DOShakePosition(1, 0.5f);
    float widest = 1, farthest = 0;
    for (int i = 0; i < 60; ++i) {
        // Small frames sample the swing closely enough to catch its peaks; quarter-second ones
        // could step over them. The punch adds at most 1 to a scale of 1, and the shake stays
        // within 0.5 of the resting world position.
        world.Step(1 / 60.f);
        widest = std::max(widest, t.localScale().x);
        farthest = std::max(farthest, Vector3::Distance(t.position(), {11, 2, 3}));
    }
    EXPECT_GT(widest, 1.8f);
    EXPECT_LE(widest, 2.f);
    EXPECT_GT(farthest, 0.2f);
    EXPECT_LE(farthest, 0.5f + 1e-4f);
}

TEST_F(TransformTweensTest, DOKillTargetsTheTransformOnly) {
    Tween move = t.DOMove({0, 0, 0}, 1);
    Tween scale = t.DOScale(2, 1);
    // Targets the GameObject rather than its Transform, so DOKill counts two and leaves this one
    // running.
    Tween onObject = FloatTo(1, 1, child);
    Run(0.5f);
    const Vector3 frozen = t.position();
    EXPECT_EQ(t.DOKill(), 2);
    EXPECT_FALSE(move.IsActive() || scale.IsActive());
    EXPECT_TRUE(onObject.IsActive());
    Run(0.5f);
    EXPECT_EQ(t.position(), frozen);
}
