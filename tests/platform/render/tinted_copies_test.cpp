// Baked copies must look like the tinted draw they stand for, appear only for steady
// draws, and never stand in for another texture.
#include "platform/render/tinted_copies.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <vector>

namespace engine {
namespace {

// The picture is drawn smaller than it is, 32 pixels down to 20, so a baked copy has to match the
// scaling as well as the tint.
constexpr int kFrame = 64, kPicture = 32, kDrawn = 20;
constexpr SDL_Color kOrange{255, 166, 48, 200};

// The renderer draws straight into target_, which lets Draw read the finished frame from that
// surface's memory. Each test creates copies_ itself, so the baked copies start out empty.
class TintedCopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, kFrame, kFrame, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_TRUE(renderer_);
        // A white disc on transparency, as the shape pictures are.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPicture, kPicture, 32, SDL_PIXELFORMAT_RGBA32);
        auto* px = static_cast<Uint32*>(s->pixels);
        for (int y = 0; y < kPicture; ++y)
            for (int x = 0; x < kPicture; ++x) {
                const int dx = x - kPicture / 2, dy = y - kPicture / 2;
                // The disc has radius 16: a pixel is white while its squared distance from (16,
                // 16) is below 256, so the corner (0, 0) with 512 stays transparent. Indexing with
                // kPicture relies on rows without padding, which holds for 4-byte pixels. White
                // takes on a tint unchanged, since the tint is multiplied in.
                px[y * kPicture + x] = dx * dx + dy * dy < kPicture * kPicture / 4 ? 0xffffffffu : 0u;
            }
        // The last value is the serial, which tells this texture from a later one that has the
        // same SDL pointer.
        picture_ = {SDL_CreateTextureFromSurface(renderer_, s), kPicture, kPicture, 7};
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(picture_.sdl, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture_.sdl, SDL_ScaleModeLinear);
    }
    void TearDown() override {
        // The order matters: the baked copies and the picture belong to renderer_, and renderer_
        // draws into target_, so each goes before the thing it depends on.
        copies_.reset();
        SDL_DestroyTexture(picture_.sdl);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
    }

    // The frame with the picture drawn tinted and shrunk, or from `plain` untinted.
    std::vector<Uint8> Draw(SDL_Texture* plain) {
        // Both frames start from the same opaque colour, so a difference between them comes from
        // the picture alone.
        SDL_SetRenderDrawColor(renderer_, 30, 60, 90, 255);
        SDL_RenderClear(renderer_);
        // The half-pixel x makes the comparison cover a position between pixels too.
        const SDL_FRect dst{10.5f, 12, kDrawn, kDrawn};
        if (plain) {
            SDL_RenderCopyF(renderer_, plain, nullptr, &dst);
        } else {
            // The tint is set on picture_ and not on `plain`, which must already carry it in its
            // own pixels.
            SDL_SetTextureColorMod(picture_.sdl, kOrange.r, kOrange.g, kOrange.b);
            SDL_SetTextureAlphaMod(picture_.sdl, kOrange.a);
            SDL_RenderCopyF(renderer_, picture_.sdl, nullptr, &dst);
        }
        // SDL may queue drawing commands. Presenting carries them out, so target_ holds the
        // finished frame before it is read.
        SDL_RenderPresent(renderer_);
        const auto* p = static_cast<const Uint8*>(target_->pixels);
        // Returns a copy of the 16384 bytes, because the next Draw overwrites the same surface.
        return {p, p + kFrame * kFrame * 4};
    }
    // Fixes the source area and the drawn size, so calls through it differ just in texture and
    // tint.
    SDL_Texture* Find(const Texture& t, SDL_Color tint) {
        return copies_->Find(t, {0, 0, kPicture, kPicture}, tint, kDrawn, kDrawn);
    }

    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Texture picture_;
    std::unique_ptr<TintedCopies> copies_;
};

TEST_F(TintedCopiesTest, ASteadyDrawGetsACopyThatLooksTheSame) {
    copies_ = std::make_unique<TintedCopies>(renderer_);
    EXPECT_EQ(Find(picture_, kOrange), nullptr) << "first sight: drawn as asked";
    copies_->EndFrame();
    SDL_Texture* plain = Find(picture_, kOrange);
    ASSERT_NE(plain, nullptr) << "the same draw in the next frame is baked";
    EXPECT_EQ(Find(picture_, kOrange), plain) << "and kept";

    const std::vector<Uint8> tinted = Draw(nullptr), baked = Draw(plain);
    int worst = 0;
    // The bytes are widened to int before the subtraction, so 10 - 12 gives -2 and does not wrap
    // around.
    for (std::size_t i = 0; i < tinted.size(); ++i) worst = std::max(worst, std::abs(tinted[i] - baked[i]));
    EXPECT_LE(worst, 4) << "blend rounding only";
}

TEST_F(TintedCopiesTest, ChangingOrForeignDrawsAreDrawnAsAsked) {
    copies_ = std::make_unique<TintedCopies>(renderer_);
    // The alpha differs in each of the nine frames, so no draw repeats the one before it and
    // baking a copy would be wasted.
    for (Uint8 alpha = 10; alpha < 100; alpha += 10) {  // a fade
        EXPECT_EQ(Find(picture_, {255, 166, 48, alpha}), nullptr);
        copies_->EndFrame();
    }
    EXPECT_EQ(copies_->Find(picture_, {0, 0, kPicture, kPicture}, {255, 255, 255, 255}, kPicture, kPicture), nullptr)
        << "a plain copy at its own size is already the fast blit";

    Find(picture_, kOrange);
    copies_->EndFrame();
    ASSERT_NE(Find(picture_, kOrange), nullptr);
    // The SDL pointer stays the same and the serial alone differs, so a lookup that trusted the
    // pointer would return the old picture's copy.
    Texture reborn = picture_;  // another texture made where a dropped one was
    reborn.serial = 8;
    EXPECT_EQ(Find(reborn, kOrange), nullptr) << "a copy never stands in for another texture";
}

// Confetti: hundreds of draws a frame, each at a size and fade of its own, used to fill the
// cache's entries, so the dim panel and the badge that open with them got no copy.
TEST_F(TintedCopiesTest, DrawsThatChangeEveryFrameLeaveRoomForSteadyOnes) {
    copies_ = std::make_unique<TintedCopies>(renderer_);
    for (int frame = 0; frame < 3; ++frame) {
        for (int i = 0; i < 700; ++i)
            copies_->Find(picture_, {0, 0, kPicture, kPicture}, {255, 255, 255, static_cast<Uint8>(frame * 60 + i % 50)},
                          1 + i % 30, 1 + i / 30);
        copies_->FindFill({0, 0, 0, static_cast<Uint8>(100 + frame * 40)}, kFrame, kFrame);
        copies_->EndFrame();
    }
    EXPECT_NE(copies_->FindFill({0, 0, 0, 180}, kFrame, kFrame), nullptr) << "a fill fading in keeps one copy";
    Find(picture_, kOrange);
    copies_->EndFrame();
    EXPECT_NE(Find(picture_, kOrange), nullptr);
}

// A dimmer tweened in from clear changes its colour every frame: it repaints one copy, and
// a steady fill of the same size drawn with it keeps its own.
TEST_F(TintedCopiesTest, AFillWhoseColourChangesEveryFrameHoldsOneCopy) {
    copies_ = std::make_unique<TintedCopies>(renderer_);
    const SDL_Color steady{40, 34, 44, 150};
    for (int frame = 1; frame <= 20; ++frame) {
        const auto v = static_cast<Uint8>(frame * 10);
        ASSERT_NE(copies_->FindFill({v, v, v, v}, kFrame, kFrame), nullptr);
        ASSERT_NE(copies_->FindFill(steady, kFrame, kFrame), nullptr);
        copies_->EndFrame();
    }
    EXPECT_EQ(copies_->bytes(), 2u * kFrame * kFrame * 4);
    SDL_Texture* tweened = copies_->FindFill({210, 210, 210, 210}, kFrame, kFrame);
    SDL_RenderClear(renderer_);
    SDL_SetTextureAlphaMod(tweened, 255);
    SDL_RenderCopy(renderer_, tweened, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    EXPECT_EQ(static_cast<const Uint8*>(target_->pixels)[0], 210) << "the repainted copy has the new colour";
}

// A level's copies, full to the bound, must not keep the next screen's steady draws from theirs.
TEST_F(TintedCopiesTest, NewSteadyDrawsTakeTheRoomOfCopiesNotDrawnLately) {
    copies_ = std::make_unique<TintedCopies>(renderer_);
    const auto tint = [](int i) { return SDL_Color{255, 255, static_cast<Uint8>(i % 256), static_cast<Uint8>(1 + i / 256)}; };
    for (int frame = 0; frame < 2; ++frame) {
        for (int i = 0; i < 600; ++i) Find(picture_, tint(i));
        copies_->EndFrame();
    }
    const std::size_t full = copies_->size();
    Find(picture_, kOrange);
    copies_->EndFrame();
    EXPECT_NE(Find(picture_, kOrange), nullptr);
    EXPECT_EQ(copies_->size(), full);
}

TEST_F(TintedCopiesTest, CopiesNotDrawnForAWhileGo) {
    copies_ = std::make_unique<TintedCopies>(renderer_);
    Find(picture_, kOrange);
    copies_->EndFrame();
    ASSERT_NE(Find(picture_, kOrange), nullptr);
    // 600 frames pass without a Find, ten seconds at 60 frames a second, and by then the unused
    // copy must have been dropped.
    for (int i = 0; i < 600; ++i) copies_->EndFrame();
    EXPECT_EQ(copies_->size(), 0u);
}

// A closed panel leaves big copies: past a megabyte of those not drawn, the oldest go at once,
// and the ones still drawn stay.
TEST_F(TintedCopiesTest, CopiesNotDrawnPastAMegabyteGoAtOnce) {
    copies_ = std::make_unique<TintedCopies>(renderer_);
    constexpr int kSide = 256;
    constexpr std::size_t kCopyBytes = kSide * kSide * 4;
    const auto big = [&](int i) {
        return copies_->Find(picture_, {0, 0, kPicture, kPicture}, SDL_Color{255, 255, static_cast<Uint8>(i), 255}, kSide, kSide);
    };
    for (int frame = 0; frame < 2; ++frame) {
        for (int i = 0; i < 6; ++i) big(i);
        copies_->EndFrame();
    }
    ASSERT_EQ(copies_->bytes(), 6 * kCopyBytes);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_NE(big(0), nullptr);
        copies_->EndFrame();
    }
    EXPECT_EQ(copies_->bytes(), kCopyBytes + (1u << 20)) << "the drawn one and a megabyte of the others";
}

}  // namespace
}  // namespace engine
