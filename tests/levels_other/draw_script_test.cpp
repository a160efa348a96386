// Draw levels in the whole scene, tapped with real touches, from a small content file whose
// first simple levels are the house (tutorial on) and the cat.
#include "levels_other/draw_script.h"

#include <gtest/gtest.h>

#include "platform/physics/polygon_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "support/shipped_scene.h"

using namespace engine;
using smile::DrawScript;

namespace {

// Regions are children named region0, region1 and so on. A region counts as painted when its
// sprite renderer is enabled; its collider is a separate switch that decides whether it can be
// tapped.
class DrawScriptTest : public ShippedScene {
protected:
    DrawScriptTest() { BuildScene(ContentDir()); }

    static std::string ContentDir() {
        std::string dir = SMILE_TEST_DIR;
        dir += "/levels_other/draw_content";
        return dir;
    }

    DrawScript* StartAt(int savedLevel) {
        if (savedLevel > 0) PlayerPrefs::SetInt("SAVELEVEL", savedLevel);
        publisher->Fire(publisher->onReadyEvent);
        Run(0.5f);
        return mm->curLevelObj->GetComponent<DrawScript>();
    }
    GameObject* Region(const DrawScript& level, int i) const {
        return level.gameObject()->FindChild("region" + std::to_string(i));
    }
    static bool Painted(const GameObject* region) { return region->GetComponent<SpriteRenderer>()->enabled(); }
    // A tap where the region's own paint is: its box centre may lie in a region drawn over it.
    void TapInside(const GameObject* region) {
        const auto& outline = region->GetComponent<PolygonCollider2D>()->points;
        const Shape2D shape = Shape2D::Polygon(outline);
        const Vector2 half = region->GetComponent<SpriteRenderer>()->sprite.size / 2;
        for (float fy = -0.8f; fy <= 0.8f; fy += 0.1f)
            for (float fx = -0.8f; fx <= 0.8f; fx += 0.1f)
                if (shape.Contains({half.x * fx, half.y * fy})) {
                    const Vector3 world = region->transform()->TransformPoint({half.x * fx, half.y * fy, 0});
                    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
                    Input::PointerDown(0, {s.x, s.y});
                    Frame();
                    Input::PointerUp(0, {s.x, s.y});
                    // The short run after the release lets the tap take effect before the caller
                    // looks at the region. It also counts towards any delay measured afterwards.
                    Run(0.1f);
                    return;
                }
        ADD_FAILURE() << region->name << " has no point inside";
    }
    // Counting stops at the first missing number, so the names must run from 0 without a gap.
    int Regions(const DrawScript& level) const {
        int n = 0;
        while (Region(level, n)) ++n;
        return n;
    }
};

}  // namespace

TEST_F(DrawScriptTest, EachTapPaintsOneRegionOnceAndTheLastWinsAfterItsDelay) {
    DrawScript* level = StartAt(1);  // the cat, no tutorial
    ASSERT_NE(level, nullptr);
    const int regions = Regions(*level);
    // cnt holds the regions still to be painted: it starts at the full number and reaches 0 at the
    // win.
    EXPECT_EQ(level->cnt, regions);
    EXPECT_FALSE(Painted(Region(*level, 0)));
    TapInside(Region(*level, 2));
    EXPECT_TRUE(Painted(Region(*level, 2)));
    EXPECT_NE(Region(*level, 2)->transform()->localScale().x, 1.f) << "the region pops";
    TapInside(Region(*level, 2));
    EXPECT_EQ(level->cnt, regions - 1) << "a painted region takes no second tap";
    TapInside(Region(*level, 0));
    Run(0.5f);
    // The pop must end at exactly the normal size, not merely near it.
    EXPECT_EQ(Region(*level, 2)->transform()->localScale(), Vector3::one());
    Shot("level_draw");
    // Regions 0 and 2 are painted already, so the loop starts at 1, skips 2 and stops before the
    // last one. That leaves a single region for the winning tap.
    for (int i = 1; i < regions - 1; ++i)
        if (i != 2) TapInside(Region(*level, i));
    // StartAt has stored 1 in this key, so its presence proves nothing. Only the value 2 would
    // mean an early win.
    EXPECT_FALSE(PlayerPrefs::HasKey("SAVELEVEL") && PlayerPrefs::GetInt("SAVELEVEL") == 2);
    TapInside(Region(*level, regions - 1));
    EXPECT_EQ(level->cnt, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SAVELEVEL"), 2);
    // With the 0.1 seconds that the last tap runs, the win screen must still be hidden after about
    // 1.3 seconds and shown after about 1.6. The progress above is stored without that delay.
    Run(1.2f);
    EXPECT_FALSE(mm->greenWin->activeSelf());
    Run(0.3f);
    EXPECT_TRUE(mm->greenWin->activeSelf());
}

TEST_F(DrawScriptTest, TutorialFingerMovesOnTheFirstPaintAndGoesOnTheSecond) {
    DrawScript* level = StartAt(0);  // the house, tutorial set
    ASSERT_TRUE(level->tutor);
    GameObject* finger = mm->finger;
    ASSERT_TRUE(finger->activeSelf());
    const Vector3 third = Region(*level, 2)->transform()->position();
    // The finger starts 1.4 units to the right of the third region's centre.
    EXPECT_NEAR(finger->transform()->position().x, third.x + 1.4f, 1e-4);
    for (int i = 0; i < 10; ++i) {  // pulsing between 0.35 and 0.4
        const float before = finger->transform()->localScale().x;
        Run(0.2f);
        const float now = finger->transform()->localScale().x;
        // Samples 0.2 seconds apart must differ, so a finger that stands still fails. The limits
        // below leave 0.001 on either side for rounding.
        EXPECT_NE(now, before);
        EXPECT_GE(now, 0.349f);
        EXPECT_LE(now, 0.401f);
    }
    TapInside(Region(*level, 0));
    // 0.8 seconds is enough for the finger to travel to its second spot at (-1, 0).
    Run(0.8f);
    EXPECT_NEAR(finger->transform()->position().x, -1, 1e-3);
    EXPECT_NEAR(finger->transform()->position().y, 0, 1e-3);
    EXPECT_EQ(level->tutorSteps, 1);
    TapInside(Region(*level, 1));
    EXPECT_FALSE(finger->activeSelf());
}

// A restart hides every region again; a level object played before deals tappable regions
// when it comes back, although its last play switched their colliders off.
TEST_F(DrawScriptTest, RestartAndAComebackDealEveryRegionAgain) {
    DrawScript* level = StartAt(1);
    const int regions = Regions(*level);
    TapInside(Region(*level, 0));
    TapInside(Region(*level, 1));
    level->Restart();
    EXPECT_EQ(level->cnt, regions);
    for (int i = 0; i < regions; ++i) {
        EXPECT_FALSE(Painted(Region(*level, i)));
        EXPECT_TRUE(Region(*level, i)->GetComponent<PolygonCollider2D>()->enabled());
    }
    // Every region is painted before the level is switched off, so all of them have to be made
    // tappable again by the comeback alone, with no call to Restart.
    for (int i = 0; i < regions; ++i) TapInside(Region(*level, i));
    ASSERT_EQ(level->cnt, 0);
    level->gameObject()->SetActive(false);
    level->gameObject()->SetActive(true);
    EXPECT_EQ(level->cnt, regions);
    TapInside(Region(*level, 0));
    EXPECT_TRUE(Painted(Region(*level, 0)));
}
