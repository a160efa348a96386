/*
 * Plays ImageCrossfade on a single canvas image and looks at sprites and alphas at chosen moments.
 * A crossfade puts a temporary child with the new sprite over the image, waits a fixed pause, then
 * raises the cover's alpha while the image's own falls. At the end the image takes the new sprite
 * at full alpha and the cover goes. A fade-out lowers the image's alpha and can destroy an object
 * handed to it. The cover is found by its generated name, so a null lookup means it is gone.
 */
#include "levels_other/image_crossfade.h"

#include <gtest/gtest.h>

#include "platform/render/ui/canvas.h"
#include "platform/render/ui/rect_transform.h"
#include "support/game_fixture.h"

using namespace engine;
using smile::ImageCrossfade;

namespace {

class ImageCrossfadeTest : public GameFixture {
protected:
    ImageCrossfadeTest() {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* g = GameObject::Create("picture", canvas);
        g->AddComponent<RectTransform>();
        image = g->AddComponent<Image>();
        image->sprite = Sprite::Emoji("🍎");
    }
    GameObject* TempChild() const { return image->gameObject()->FindChild(ImageCrossfade::GetTempChildName(*image)); }

    Image* image = nullptr;
};

}  // namespace

TEST_F(ImageCrossfadeTest, CrossfadeWaitsThenHandsThePictureOverAndRemovesTheCover) {
    bool done = false;
    ImageCrossfade::CrossfadeImage(*image, Sprite::Emoji("🍐"), 0.8f, [&] { done = true; });
    ASSERT_NE(TempChild(), nullptr);
    Image* cover = TempChild()->GetComponent<Image>();
    EXPECT_EQ(cover->sprite, Sprite::Emoji("🍐"));
    Run(0.35f);
    EXPECT_FLOAT_EQ(image->color.a, 1);  // still in the fixed pause
    EXPECT_FLOAT_EQ(cover->color.a, 0);
    Run(0.45f);
    EXPECT_GT(cover->color.a, 0.f);
    // What one picture loses the other gains: with the cover at 0.4 the image must be at 0.6.
    EXPECT_NEAR(image->color.a + cover->color.a, 1, 1e-4);
    Run(0.5f);
    EXPECT_TRUE(done);
    EXPECT_EQ(image->sprite, Sprite::Emoji("🍐"));
    EXPECT_FLOAT_EQ(image->color.a, 1);
    EXPECT_EQ(TempChild(), nullptr);
}

TEST_F(ImageCrossfadeTest, AKilledFadeTakesItsCoverAwayAndASecondCrossfadeFinishesTheFirst) {
    Tween first = ImageCrossfade::CrossfadeImage(*image, Sprite::Emoji("🍐"), 0.8f);
    Run(0.6f);
    // The first fade is still running here. The second call has to finish it first, so the pear is
    // handed over before the lemon starts to fade in.
    ImageCrossfade::CrossfadeImage(*image, Sprite::Emoji("🍋"), 0.8f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(image->sprite, Sprite::Emoji("🍐"));  // the first one's picture was handed over
    Run(1.3f);
    EXPECT_EQ(image->sprite, Sprite::Emoji("🍋"));
    EXPECT_EQ(TempChild(), nullptr);

    Tween killed = ImageCrossfade::FadeOutImage(*image, 0.8f, nullptr, 0);
    Run(0.2f);
    killed.Kill();
    Frame();
    EXPECT_EQ(TempChild(), nullptr);
}

TEST_F(ImageCrossfadeTest, FadeOutDestroysTheObjectItWasGivenAtTheEnd) {
    GameObject* doomed = GameObject::Create("placed", image->gameObject()->parent());
    // The reference turns false once the object is destroyed, so it can be tested at the end, when
    // the plain pointer must no longer be used.
    ObjectRef<GameObject> ref(doomed);
    ImageCrossfade::FadeOutImage(*image, 0.8f, doomed, 0.3f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    // A pause of 0.3 and a fade of 0.8 seconds end at 1.1. The two runs add up to 1.15, just past
    // that.
    Run(0.85f);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    EXPECT_FALSE(ref);
}
