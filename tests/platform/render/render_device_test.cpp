#include <gtest/gtest.h>

#include "platform/render/pictures.h"
#include "platform/render/steady_sizes.h"
#include "platform/render/surface_ops.h"
#include "render_fixture.h"

using namespace engine;
using engine::test::RenderFixture;
using engine::test::Rgba;

namespace {

using RenderDeviceTest = RenderFixture;

}  // namespace

TEST_F(RenderDeviceTest, KnowsWhichEmojiTheFontHas) {
    struct Case {
        const char* text;
        bool has;
    };
    // Emoji built from several code points, such as flags, families and skin tones, have to be
    // recognised as one. A plain letter is not an emoji even though fonts can draw it.
    for (Case c : {Case{"🐶", true}, Case{"⚙️", true}, Case{"👨‍👩‍👧", true}, Case{"🇫🇷", true},
                   Case{"👍🏽", true}, Case{"A", false}, Case{"", false}, Case{"\xEE\x80\x80", false}})
        EXPECT_EQ(device->HasEmoji(c.text), c.has) << c.text;
}

TEST_F(RenderDeviceTest, TextKeepsItsLetterColourAndEmojiColours) {
    TextStyle style;
    style.pixelSize = 40;
    style.color = Color::red();
    const Texture* t = device->TextTexture("HH 🐶", style);
    ASSERT_NE(t, nullptr);
    EXPECT_GT(t->width, t->height);
    device->Clear(Color::black());
    // The quad is as large as the texture and starts at the origin, so one texel falls on one
    // pixel and the loops below can use the texture's own size as bounds.
    const Vector2 corners[4] = {{0, 0}, {static_cast<float>(t->width), 0},
                                {static_cast<float>(t->width), static_cast<float>(t->height)},
                                {0, static_cast<float>(t->height)}};
    device->DrawQuad(t, corners, {0, 0, 1, 1}, Color::white());
    device->Present();
    ASSERT_TRUE(device->ReadPixels(pixels));
    // Letters are counted in the left half alone and other colours in the right half alone, so
    // neither can make up for the other.
    int red = 0, other = 0;
    for (int y = 0; y < t->height; ++y)
        for (int x = 0; x < t->width; ++x) {
            const Rgba p = At(x, y);
            // Adding the comparison adds 1 or 0, so a red pixel in the right half is counted
            // nowhere. An emoji tinted with the text colour would leave the second count too low.
            if (p.r > 200 && p.g < 30 && p.b < 30) red += x < t->width / 2;
            else if (p.g > 100 || p.b > 100) other += x >= t->width / 2;
        }
    EXPECT_GT(red, 50) << "letters in the style's colour";
    EXPECT_GT(other, 200) << "the emoji in its own colours";
}

TEST_F(RenderDeviceTest, WrappingMakesTallerNarrowerTexts) {
    TextStyle style;
    style.pixelSize = 30;
    const Texture* one = device->TextTexture("one two three four", style);
    ASSERT_NE(one, nullptr);
    // Copied out before the next TextTexture() call, so the comparison does not depend on the
    // first texture staying alive.
    const int oneW = one->width, oneH = one->height;
    style.wrapWidth = oneW / 2;
    const Texture* wrapped = device->TextTexture("one two three four", style);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_LE(wrapped->width, oneW / 2);
    // Half the width forces at least two lines, hence at least twice the height of one.
    EXPECT_GE(wrapped->height, 2 * oneH);
    EXPECT_EQ(device->TextTexture("", style), nullptr);
}

TEST_F(RenderDeviceTest, SpriteTexturesAreMadeOnceAndShared) {
    const Texture* dog = device->SpriteTexture(Sprite::Emoji("🐶"));
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->width, dog->height);
    // Neither the second argument nor the sub-rectangle gives the emoji a texture of its own.
    EXPECT_EQ(device->SpriteTexture(Sprite::Emoji("🐶", 3).Sub({0, 0, 0.5f, 1})), dog);
    const Texture* ring = device->SpriteTexture(Sprite::Shape(ShapeKind::Ring, {2, 1}));
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->width, 2 * ring->height);
    // The sizes (2, 1) and (4, 2) have the same proportions, so they share one texture.
    EXPECT_EQ(device->SpriteTexture(Sprite::Shape(ShapeKind::Ring, {4, 2})), ring);
    EXPECT_EQ(device->SpriteTexture(Sprite{}), nullptr);

    // Drawn small, a shrunk copy at least as big as drawn; drawn large, the picture itself.
    const Texture* small = device->SpriteTextureAt(Sprite::Emoji("🐶"), 40);
    ASSERT_NE(small, nullptr);
    EXPECT_GE(small->width, 40);
    // The copy is less than twice the requested size, and a request for 41 reuses it, so nearby
    // sizes do not each make a new texture.
    EXPECT_LT(small->width, 80);
    EXPECT_EQ(device->SpriteTextureAt(Sprite::Emoji("🐶"), 41), small);
    EXPECT_EQ(device->SpriteTextureAt(Sprite::Emoji("🐶"), 500), dog);
}

// A picture, emoji or shape steps down by thirds and quarters as well as halves: a 512-texel
// drawing shown at 368 pixels is kept at 384, not at all its 512.
TEST_F(RenderDeviceTest, ShrunkCopiesComeCloseToTheDrawnSize) {
    Pictures::Register("test/square512", [] { return NewRgbaSurface(512, 512); });
    const Sprite square = Sprite::Picture("test/square512", {1, 1});
    const struct {
        float drawn;
        int side;
    } pictureCases[] = {{600, 512}, {400, 512}, {368, 384}, {256, 256}, {190, 192}, {129, 192}, {128, 128}};
    for (const auto& c : pictureCases) {
        const Texture* t = device->SpriteTextureAt(square, c.drawn);
        ASSERT_NE(t, nullptr) << c.drawn;
        EXPECT_EQ(t->width, c.side) << "drawn at " << c.drawn;
    }
    const int full = device->SpriteTexture(Sprite::Emoji("🐶"))->width;
    EXPECT_EQ(device->SpriteTextureAt(Sprite::Emoji("🐶"), static_cast<float>(full) * 0.7f)->width, full * 3 / 4);
}

// A picture or shape resting at one size comes, after a while, from a copy at that size with
// the same pixels as the scaled draws before it; moving again, from its shrunk copy.
TEST_F(RenderDeviceTest, ASpriteRestingOnScreenIsDrawnFromACopyAtItsSize) {
    const auto stripes = [] {
        SurfacePtr s = NewRgbaSurface(256, 256);
        auto* px = static_cast<std::uint32_t*>(s->pixels);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) px[y * 256 + x] = (x / 3 + y / 5) % 2 ? 0xff2050e0u : 0xffe0c020u;
        return s;
    };
    Pictures::Register("test/stripes", stripes);
    Pictures::Register("test/stripesDrawnShorter", stripes);
    const struct {
        Sprite sprite;
        int shrunk, movedShrunk;  // widths of the shrunk copies for 150.4 and 120 pixels
        float tall;               // drawn height over drawn width
    } cases[] = {{Sprite::Picture("test/stripes", {1, 1}), 192, 128, 1},
                 {Sprite::Shape(ShapeKind::RoundedRect, {1, 1}, 0.3f), 192, 128, 1},
                 // drawn a pixel shorter than its own shape: the copy is as drawn, not as shaped
                 {Sprite::Picture("test/stripesDrawnShorter", {1, 1}), 192, 128, 0.995f}};
    const float drawn = 150.4f;
    for (const auto& c : cases) {
        const auto drawFrame = [&](float pixels) {
            const Texture* t = device->SpriteTextureAt(c.sprite, pixels);
            device->Clear(Color::black());
            const float w = pixels, h = pixels * c.tall;
            const Vector2 corners[4] = {{10, 10}, {10 + w, 10}, {10 + w, 10 + h}, {10, 10 + h}};
            device->DrawQuad(t, corners, {0, 0, 1, 1}, Color::white());
            device->Present();
            return t;
        };
        device->SpriteTextureAt(c.sprite, drawn);  // a picture's size is known from now on
        for (std::uint64_t frame = 1; frame < SteadySizes::kSteadyFrames; ++frame) EXPECT_EQ(drawFrame(drawn)->width, c.shrunk);
        std::vector<std::uint8_t> scaled;
        ASSERT_TRUE(device->ReadPixels(scaled));
        const Texture* resting = drawFrame(drawn);
        EXPECT_EQ(resting->width, 150);
        EXPECT_EQ(resting->height, static_cast<int>(drawn * c.tall));
        ASSERT_TRUE(device->ReadPixels(pixels));
        EXPECT_EQ(pixels, scaled) << "the same pixels as the scaled draws";
        EXPECT_EQ(drawFrame(120)->width, c.movedShrunk) << "moving: the shrunk copy again";
    }
}

// Made ahead for a hidden panel, a picture or shape comes at once at the size it will rest
// at, not first from its shrunk copy: the panel scales in from that copy.
TEST_F(RenderDeviceTest, ASpriteMadeAheadComesAtItsDrawnSize) {
    Pictures::Register("test/ahead", [] { return NewRgbaSurface(256, 256); });
    const Sprite sprites[] = {Sprite::Picture("test/ahead", {1, 1}), Sprite::Shape(ShapeKind::RoundedRect, {2, 1}, 0.3f)};
    for (const Sprite& sprite : sprites) device->Prepare(sprite, 150.4f);
    device->Clear(Color::black());
    device->Present();
    for (const Sprite& sprite : sprites) {
        const Texture* t = device->SpriteTextureAt(sprite, 150.4f);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::max(t->width, t->height), 150);
    }
}

TEST_F(RenderDeviceTest, CurrentIsTheNewestLiveDevice) {
    EXPECT_EQ(RenderDevice::current(), device.get());
    auto second = RenderDevice::CreateHeadless(50, 40);
    EXPECT_EQ(RenderDevice::current(), second.get());
    // Creating a device also updates the static screen size, here to the new device's width.
    EXPECT_EQ(Screen::width(), 50);
    second.reset();
    // Destroying the newest device makes the older one current again, so the order of lifetimes
    // matters.
    EXPECT_EQ(RenderDevice::current(), device.get());
}
