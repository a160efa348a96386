/*
 * Checks when a texture cache reuses, drops or rebuilds its pictures under a count bound, a hard
 * byte bound and a softer kept-bytes bound. Pictures are asked for by key through a maker that
 * counts its runs, so a rise in the count means a miss and an unchanged count means a hit. Frames
 * exist only as BeginFrame calls: the kept-bytes tests depend on which keys were asked for between
 * two of them, and in which order.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_render.h>

#include "platform/render/texture_cache.h"

using namespace engine;

// A software renderer for the caches to upload to, and a picture maker that counts.
class TextureCacheTest : public ::testing::Test {
protected:
    // Bytes of one 16×16 picture at four bytes a pixel, 1024, so the byte bounds below read as a
    // number of pictures.
    static constexpr std::size_t kPicture = 16 * 16 * 4;

    void SetUp() override { ASSERT_NE(renderer, nullptr); }
    void TearDown() override { SDL_DestroyRenderer(renderer); }
    auto Make() {
        return [this] {
            ++made;
            return NewRgbaSurface(16, 16);
        };
    }

    // Members start in declaration order, so the target must stand before the renderer that draws
    // to it; it is also freed later, after TearDown has destroyed the renderer.
    SurfacePtr target = NewRgbaSurface(8, 8);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    int made = 0;
};

TEST_F(TextureCacheTest, BoundEvictsTheLeastRecentlyUsed) {
    TextureCache cache(renderer, 2);
    auto make = Make();
    cache.Get("a", make);
    cache.Get("b", make);
    cache.Get("a", make);  // a is now newer than b
    cache.Get("c", make);  // b goes
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(made, 3);
    cache.Get("a", make);
    EXPECT_EQ(made, 3);
    cache.Get("b", make);
    EXPECT_EQ(made, 4);
    int failed = 0;
    auto fail = [&] {
        ++failed;
        return SurfacePtr{};
    };
    EXPECT_EQ(cache.Get("missing", fail), nullptr);
    EXPECT_EQ(cache.Get("missing", fail), nullptr);
    EXPECT_EQ(failed, 1) << "a missing picture is not retried every frame";
}

TEST_F(TextureCacheTest, ByteBoundKeepsThePixelsUnderIt) {
    TextureCache cache(renderer, 0, 3 * kPicture);
    auto make = Make();
    for (const char* key : {"a", "b", "c", "d", "e"}) cache.Get(key, make);
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.bytes(), 3 * kPicture);
    cache.Get("e", make);
    EXPECT_EQ(made, 5) << "the newest stays";
    // 32×32×4 is 4096 bytes against a bound of 3072: the other pictures go, yet the one just asked
    // for stays, so the size is 1 and not 0.
    cache.Get("big", [] { return NewRgbaSurface(32, 32); });  // more than the bound alone
    EXPECT_EQ(cache.size(), 1u);
    cache.Clear();
    EXPECT_EQ(cache.bytes(), 0u);
}

TEST_F(TextureCacheTest, PastTheKeptBytesOnlyWhatTheFrameDoesNotDrawGoes) {
    TextureCache cache(renderer, 0, 4 * kPicture, 2 * kPicture);
    auto make = Make();
    for (int frame = 0; frame < 2; ++frame) {
        for (const char* key : {"a", "b", "c"}) cache.Get(key, make);
        cache.BeginFrame();
    }
    EXPECT_EQ(made, 3) << "a frame that needs more than the kept bytes keeps its own";
    for (const char* key : {"d", "a", "b", "c"}) cache.Get(key, make);
    EXPECT_EQ(made, 4) << "a texture new in a frame spares the last frame's, drawn later in it";
    cache.BeginFrame();
    // Only d is drawn in this frame, so the 4096 bytes held fall to 2048 at the next BeginFrame.
    cache.Get("d", make);
    cache.BeginFrame();
    EXPECT_EQ(cache.bytes(), 2 * kPicture) << "what the frame did not draw goes down to the kept bytes";
    for (const char* key : {"a", "b", "c", "e", "f"}) cache.Get(key, make);
    EXPECT_EQ(cache.bytes(), 4 * kPicture) << "the hard bound holds even within a frame";
}

TEST_F(TextureCacheTest, AHeldTextureOutlivesTheKeptBytesUntilItIsDrawn) {
    TextureCache cache(renderer, 0, 8 * kPicture, 2 * kPicture);
    auto make = Make();
    for (const char* key : {"old1", "old2", "ahead"}) cache.Get(key, make);
    cache.HoldFor("ahead", 3);
    cache.BeginFrame();
    cache.Get("new", make);
    cache.BeginFrame();
    EXPECT_EQ(cache.bytes(), 2 * kPicture) << "a held texture counts in the kept bytes: the last screen's go";
    for (const char* key : {"new", "other"}) cache.Get(key, make);
    cache.BeginFrame();
    made = 0;
    for (const char* key : {"new", "other", "ahead"}) cache.Get(key, make);
    EXPECT_EQ(made, 0) << "held, it outlives the frames it is not drawn in";
    cache.BeginFrame();
    for (const char* key : {"new", "other"}) cache.Get(key, make);
    cache.BeginFrame();
    cache.Get("ahead", make);
    EXPECT_EQ(made, 1) << "once drawn, it goes like any other";
}
