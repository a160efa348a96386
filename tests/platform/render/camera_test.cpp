/*
 * Checks an orthographic camera's conversions between world, screen, viewport and clip space
 * against values worked out by hand, and then how cameras are looked up. Expected pixels follow
 * from the screen size, which is shared static state, so it is set before a camera is asked to
 * convert and restored after each test. The conversions are also run backwards or compared with
 * one another, so both directions have to agree.
 */
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    // The size would otherwise carry over to whatever runs next in the same process.
    void TearDown() override { Screen::SetSize(540, 960); }

    // The default tag makes the result eligible as Camera::main(). The size is half the height of
    // the view in world units.
    Camera* Make(Vector3 position, Vector3 euler, float size, const char* tag = "MainCamera") {
        GameObject* go = GameObject::Create("cam");
        go->tag = tag;
        go->transform()->SetLocalPosition(position);
        go->transform()->SetLocalEulerAngles(euler);
        Camera* c = go->AddComponent<Camera>();
        c->orthographicSize = size;
        return c;
    }
    World world;
};

// Compares each axis on its own, with a tolerance that leaves room for the rounded decimals in the
// expected values.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

}  // namespace

TEST_F(CameraTest, WorldToScreenMatchesHandComputedPoints) {
    struct Case {
        const char* what;
        int screenW, screenH;
        Vector3 position, euler;
        float size;
        Rect viewport;
        Vector3 world, screen;  // screen: pixels from the bottom-left, z = distance
    };
    const Rect full{0, 0, 1, 1};
    // Size 5 on a 200 pixel screen shows 10 units, or 20 pixels per unit. Looking straight down,
    // (1, 0, 2) thus lands at 100 + 20 and 100 + 40. On the 540 by 960 screen the half width is 5
    // * 540 / 960 = 2.8125 units. At a 45° tilt, one unit farther along z rises 20 * 0.7071 =
    // 14.142 pixels and adds 0.7071 to the distance.
    const Case cases[] = {
        {"origin at the centre", 200, 200, {0, 0, -10}, {}, 5, full, {0, 0, 0}, {100, 100, 10}},
        {"corner of the view", 200, 200, {0, 0, -10}, {}, 5, full, {5, -5, 0}, {200, 0, 10}},
        {"portrait aspect, moved camera", 540, 960, {2, 1, -10}, {}, 5, full, {2 + 2.8125f, -4, 0}, {540, 0, 10}},
        {"z is the distance", 540, 960, {2, 1, -10}, {}, 5, full, {2, 1, 3}, {270, 480, 13}},
        {"looking straight down", 200, 200, {0, 10, 0}, {90, 0, 0}, 5, full, {1, 0, 2}, {120, 140, 10}},
        {"tilted 45°, board origin", 200, 200, {0, 5, -5}, {45, 0, 0}, 5, full, {0, 0, 0}, {100, 100, 7.0711f}},
        {"tilted 45°, farther cell", 200, 200, {0, 5, -5}, {45, 0, 0}, 5, full, {0, 0, 1}, {100, 114.142f, 7.7782f}},
        {"rolled 90°", 200, 200, {0, 0, -10}, {0, 0, 90}, 5, full, {0, 2, 0}, {140, 100, 10}},
        {"right half viewport", 200, 200, {0, 0, -10}, {}, 5, {0.5f, 0, 0.5f, 1}, {0, 0, 0}, {150, 100, 10}},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.screenW, c.screenH);
        Camera* cam = Make(c.position, c.euler, c.size);
        cam->viewport = c.viewport;
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, c.what);
        // The reverse conversion needs the z of the screen point, as that distance tells how far
        // in front of the camera the point lies.
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, c.what);
        GameObject::Destroy(cam->gameObject());
        world.Step(0);
    }
}

TEST_F(CameraTest, RayOfATiltedCameraStartsOnTheNearPlaneAndHitsThePoint) {
    Screen::SetSize(540, 960);
    Camera* cam = Make({0, 6, -6}, {45, 0, 0}, 4);
    for (Vector3 target : {Vector3{0, 0, 0}, Vector3{1.5f, 0, 2}, Vector3{-2, 0, -1}}) {
        const Vector3 screen = cam->WorldToScreenPoint(target);
        const Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
        // An orthographic camera's rays are parallel, so the direction is the same for the three
        // targets and just the origin moves.
        ExpectNear(ray.direction, {0, -0.70711f, 0.70711f}, "forward");
        EXPECT_NEAR(cam->WorldToScreenPoint(ray.origin).z, cam->nearClipPlane, 1e-4f);
        // Screen z is measured from the camera but the ray starts on the near plane, so the near
        // distance is subtracted to land on the target.
        ExpectNear(ray.GetPoint(screen.z - cam->nearClipPlane), target, "hit");
    }
}

TEST_F(CameraTest, ClipMatrixAgreesWithViewportPoints) {
    Screen::SetSize(540, 960);
    Camera* cam = Make({1, -2, -10}, {10, 20, 30}, 3);
    const Vector3 p{2, 1, 4};
    const Vector3 ndc = cam->worldToClip().MultiplyPoint(p);
    const Vector3 vp = cam->WorldToViewportPoint(p);
    // Clip space runs from -1 to 1 and viewport space from 0 to 1, so a viewport value of 0.5 must
    // come out as 0.
    EXPECT_NEAR(ndc.x, vp.x * 2 - 1, 1e-4f);
    EXPECT_NEAR(ndc.y, vp.y * 2 - 1, 1e-4f);
}

TEST_F(CameraTest, MainIsTheEnabledTaggedCameraAndAllAreByDepth) {
    // Created first but given the greater depth, so the list order checked below cannot come from
    // creation order.
    Camera* overlay = Make({}, {}, 5, "Untagged");
    overlay->depth = 2;
    Camera* main = Make({}, {}, 5);
    main->depth = 1;
    EXPECT_EQ(Camera::main(), main);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{main, overlay}));
    main->gameObject()->SetActive(false);
    // There is no fall back to the untagged camera, although it is still enabled and listed.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{overlay}));
}
