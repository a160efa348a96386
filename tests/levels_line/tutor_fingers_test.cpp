/*
 * Runs the pointing fingers of the tutorials frame by frame and checks where they stand and in
 * what order they reach their points. Setting points places a finger and starts its motion, and
 * hiding the object ends it. FingerGo and CanvasFingerGo each publish one shared instance, but by
 * opposite rules: the last one activated against the first one awake. The closing test covers the
 * trigger that lists the slots a line touches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "levels_line/canvas_finger_go.h"
#include "levels_line/finger_go.h"
#include "levels_line/finger_line.h"
#include "levels_line/line_trigger.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "support/game_fixture.h"

using namespace smile;
using engine::GameObject;
using engine::Vector3;

namespace {

class TutorFingersTest : public GameFixture {
protected:
    // SetActive comes before AddComponent: with active false the component joins a hidden object
    // and does not wake until the object is shown.
    template <class T>
    T* Finger(const std::string& name, bool active = true) {
        GameObject* g = GameObject::Create(name);
        g->SetActive(active);
        return g->AddComponent<T>();
    }
    static bool Near(Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-3f; }
    // The path points the finger stands on, in the order it reaches them, over `seconds`.
    std::vector<int> Arrivals(const engine::Transform* t, const std::vector<Vector3>& points, float seconds) {
        // A point is added when it differs from the last one noted, so standing still counts once:
        // 0, 0, 1, 1, 0 gives {0, 1, 0}. The position is read before each frame, which also
        // catches the starting point.
        std::vector<int> seen;
        for (float at = 0; at < seconds; at += kFrame) {
            for (std::size_t i = 0; i < points.size(); ++i)
                if (Near(t->position(), points[i]) && (seen.empty() || seen.back() != static_cast<int>(i)))
                    seen.push_back(static_cast<int>(i));
            Frame();
        }
        return seen;
    }
};

}  // namespace

TEST_F(TutorFingersTest, TheFingerActivatedLastIsTheInstance) {
    auto* a = Finger<FingerGo>("a");
    EXPECT_EQ(FingerGo::_instance.get(), a);
    auto* b = Finger<FingerGo>("b", false);
    EXPECT_EQ(FingerGo::_instance.get(), a) << "a hidden finger does not take over";
    b->gameObject()->SetActive(true);
    EXPECT_EQ(FingerGo::_instance.get(), b);
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(FingerGo::_instance.get(), a);
    GameObject::Destroy(a->gameObject());
    Frame();
    // The finger b is still shown, but the instance does not fall back to it.
    EXPECT_FALSE(FingerGo::_instance) << "a destroyed finger is not kept";
}

TEST_F(TutorFingersTest, SlideRunsAlongTheLineUntilKilledOrHidden) {
    auto* finger = Finger<FingerGo>("finger");
    const Vector3 from{-2, 1, 0}, to{2, -1, 0};
    finger->SetPoint(from, to);
    // The tip runs from where the line starts to where it ends, 0.6 inside each emoji.
    EXPECT_TRUE(Near(finger->point1, {-2 + 0.5f + 0.6f, 1 - 0.38f, 0}));
    // The two shifts work against each other at this end: 2 + 0.5 - 0.6 = 1.9, while the start
    // lies at -2 + 0.5 + 0.6 = -0.9.
    EXPECT_TRUE(Near(finger->point2, {2 + 0.5f - 0.6f, -1 - 0.38f, 0}));
    EXPECT_TRUE(Near(finger->transform()->position(), finger->point1));
    const std::vector<int> slide = Arrivals(finger->transform(), {finger->point1, finger->point2}, 3.6f);
    EXPECT_EQ(slide, (std::vector<int>{0, 1, 0, 1, 0}));

    Run(0.3f);
    finger->Kill();
    const Vector3 stopped = finger->transform()->position();
    Run(1);
    EXPECT_TRUE(Near(finger->transform()->position(), stopped)) << "killed where it was";
    finger->SetPoint(to, from);
    EXPECT_EQ(Arrivals(finger->transform(), {finger->point1, finger->point2}, 1), (std::vector<int>{0, 1}))
        << "a later call starts it again";

    // Hiding sets stop and showing clears it, but that alone does not bring the slide back, so
    // code that shows the finger has to set its points again.
    finger->gameObject()->SetActive(false);
    EXPECT_TRUE(finger->stop);
    finger->gameObject()->SetActive(true);
    EXPECT_FALSE(finger->stop);
    const Vector3 shown = finger->transform()->position();
    Run(1);
    EXPECT_TRUE(Near(finger->transform()->position(), shown)) << "showing it again starts no motion";
}

TEST_F(TutorFingersTest, SecondSetPointReplacesTheRunningSlide) {
    auto* finger = Finger<FingerGo>("finger");
    finger->SetPoint({-2, 0, 0}, {2, 0, 0});
    Run(0.4f);
    finger->SetPoint({-2, 3, 0}, {2, 3, 0});
    const std::vector<int> slide = Arrivals(finger->transform(), {finger->point1, finger->point2}, 2);
    EXPECT_EQ(slide, (std::vector<int>{0, 1, 0}));
    // A slide left over from the first call would run at height 0 - 0.38 and drag the finger away
    // from 2.62.
    EXPECT_NEAR(finger->transform()->position().y, 3 - 0.38f, 1e-3f) << "no old slide pulls it back down";
}

TEST_F(TutorFingersTest, TapPulsesOnThePointAndGlideMovesIt) {
    auto* finger = Finger<FingerGo>("finger");
    finger->SetPointTap({1, 1, 0});
    EXPECT_TRUE(Near(finger->transform()->position(), {1, 1, 0})) << "no fingertip offset for a tap";
    std::vector<float> sizes;
    for (int i = 0; i < 70; ++i) {  // two half beats
        const float x = finger->transform()->localScale().x;
        // The tolerance just picks out the turning points of the pulse; the comparison after the
        // loop is exact.
        if ((std::abs(x - 0.7f) < 1e-4f || std::abs(x - 0.4f) < 1e-4f) && (sizes.empty() || sizes.back() != x))
            sizes.push_back(x);
        Frame();
    }
    EXPECT_EQ(sizes, (std::vector<float>{0.7f, 0.4f}));
    finger->SetPointTapTo({-1, 0, 0});
    Run(0.6f);
    EXPECT_TRUE(Near(finger->transform()->position(), {-1, 0, 0}));
    const float pulsing = finger->transform()->localScale().x;
    // If the glide had stopped the pulse, the size would be the same 0.2 s later.
    Run(0.2f);
    EXPECT_NE(finger->transform()->localScale().x, pulsing) << "the pulse carries on through the glide";
}

TEST_F(TutorFingersTest, CanvasFingerSlidesFromBelowRightOfItsFirstPoint) {
    auto* first = Finger<CanvasFingerGo>("first", false);
    EXPECT_FALSE(CanvasFingerGo::_instance) << "made inactive, it is not awake yet";
    first->gameObject()->SetActive(true);
    auto* second = Finger<CanvasFingerGo>("second");
    // Hiding and showing would make a FingerGo the instance; here it must change nothing.
    second->gameObject()->SetActive(false);
    second->gameObject()->SetActive(true);
    EXPECT_EQ(CanvasFingerGo::_instance.get(), first) << "the first one made stays the instance";

    first->SetPoint({100, 200, 0}, {-300, -50, 0});
    // The start is moved 40 right and 40 down, 100 + 40 and 200 - 40, while the end is used as
    // given.
    EXPECT_TRUE(Near(first->point1, {140, 160, 0}));
    EXPECT_TRUE(Near(first->point2, {-300, -50, 0}));
    const std::vector<int> slide = Arrivals(first->transform(), {first->point1, first->point2}, 2.6f);
    EXPECT_EQ(slide, (std::vector<int>{0, 1, 0, 1}));
    first->gameObject()->SetActive(false);
    EXPECT_TRUE(first->stop);
}

TEST_F(TutorFingersTest, PathFingerWalksRoundOrThereAndBack) {
    const std::vector<Vector3> two{{0, 0, 0}, {2, 0, 0}};
    const std::vector<Vector3> three{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    struct Case {
        const char* what;
        std::vector<Vector3> path;
        bool isReturn;
        std::vector<int> walk;
    };
    const Case cases[] = {
        {"two points, no return: once there, it stays", two, false, {0, 1}},
        {"two points, return: to and fro", two, true, {0, 1, 0, 1, 0, 1}},
        {"loop: after the last it heads for point 1", three, false, {0, 1, 2, 1, 2, 1}},
        {"return: back along the path", three, true, {0, 1, 2, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* finger = Finger<FingerLine>("fingerLine");
        finger->StartMove(c.path, c.isReturn, 0.25f);
        ASSERT_EQ(finger->points.size(), c.path.size());
        EXPECT_TRUE(Near(finger->points[1], c.path[1] + Vector3{0.5f, -0.38f, 0}));
        // At 0.25 s a leg, 1.5 s has room for arrivals at 0, 0.25 and so on up to 1.25: six in all
        // for the paths that keep moving.
        const std::vector<int> walk = Arrivals(finger->transform(), finger->points, 1.5f);
        EXPECT_EQ(walk, c.walk);
        // Hiding forgets the path, so the walk had to be read before this.
        finger->gameObject()->SetActive(false);
        EXPECT_TRUE(finger->points.empty());
        EXPECT_EQ(finger->_number, 0);
        GameObject::Destroy(finger->gameObject());
    }
}

TEST_F(TutorFingersTest, PathOfOnePointJustStandsThere) {
    auto* finger = Finger<FingerLine>("fingerLine");
    finger->StartMove({{1, 1, 0}}, false, 0.25f);
    Run(1);
    // One point plus the fingertip offset: 1 + 0.5 and 1 - 0.38.
    EXPECT_TRUE(Near(finger->transform()->position(), {1.5f, 0.62f, 0}));
    finger->StartMove({}, true, 0.25f);  // nothing to walk, and nothing breaks
    Run(0.5f);
    EXPECT_TRUE(finger->points.empty());
}

TEST_F(TutorFingersTest, LineTriggerListsTheEmojisItMeets) {
    GameObject* line = GameObject::Create("line");
    auto* trigger = line->AddComponent<LineTrigger>();
    auto* box = line->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    // The box reaches from -0.5 to 0.5 in height. The slot f2, at height 5 with radius 0.4, stays
    // clear of it until it is moved down.
    box->size = {10, 1};
    for (const char* name : {"s0", "f1", "t0", "plate"}) {
        GameObject* g = GameObject::Create(name);
        g->AddComponent<engine::CircleCollider2D>()->radius = 0.4f;
    }
    GameObject* far = GameObject::Create("f2");
    far->transform()->SetPosition({0, 5, 0});
    far->AddComponent<engine::CircleCollider2D>()->radius = 0.4f;
    Frame();
    std::vector<std::string> names;
    for (GameObject* g : trigger->Smiles()) names.push_back(g->name);
    EXPECT_EQ(names, (std::vector<std::string>{"s0", "f1"})) << "only first- and second-column slots";

    // A frame after each move lets the contact begin or end. Entering twice adds two entries to
    // the two already there, 2 + 2 = 4.
    far->transform()->SetPosition({0, 0, 0});
    Frame();
    far->transform()->SetPosition({0, 5, 0});
    Frame();
    far->transform()->SetPosition({0, 0, 0});
    Frame();
    EXPECT_EQ(trigger->Smiles().size(), 4u) << "an emoji met twice is listed twice";
    EXPECT_EQ(&trigger->Smiles(), &trigger->_currentSmiles) << "the list itself, not a copy";
}
