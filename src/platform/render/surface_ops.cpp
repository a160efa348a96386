/*
 * Creates, converts, scales and copies RGBA surfaces on the CPU. ResampleInto picks one of two
 * filters for the whole rectangle and runs it per destination pixel; both filters collect source
 * pixels in a Sum, which weights colour by alpha. Pixel access assumes four bytes per pixel and
 * checks no bounds, so the callers clip first.
 */
#include "platform/render/surface_ops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

const std::uint8_t* PixelAt(const SDL_Surface& s, int x, int y) {
    return static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch + x * 4;
}

std::uint8_t* PixelAt(SDL_Surface& s, int x, int y) {
    return static_cast<std::uint8_t*>(s.pixels) + y * s.pitch + x * 4;
}

// Premultiplied accumulator: colours weighted by alpha and coverage.
struct Sum {
    // Half opaque red and half transparent black gives r / a = 255 and a / weight = 127.5, stored
    // as pure red with alpha 128. A plain average would have darkened the red.
    float r = 0, g = 0, b = 0, a = 0, weight = 0;
    void Add(const std::uint8_t* p, float w) {
        const float wa = w * p[3];
        r += p[0] * wa;
        g += p[1] * wa;
        b += p[2] * wa;
        a += wa;
        weight += w;
    }
    void Store(std::uint8_t* out) const {
        // With no alpha gathered there is no colour to recover, and dividing by a would fail.
        if (a <= 0 || weight <= 0) {
            out[0] = out[1] = out[2] = out[3] = 0;
            return;
        }
        out[0] = static_cast<std::uint8_t>(std::lround(std::min(255.f, r / a)));
        out[1] = static_cast<std::uint8_t>(std::lround(std::min(255.f, g / a)));
        out[2] = static_cast<std::uint8_t>(std::lround(std::min(255.f, b / a)));
        out[3] = static_cast<std::uint8_t>(std::lround(std::min(255.f, a / weight)));
    }
};

void AreaAverage(const SDL_Surface& src, SDL_Surface& dst, SDL_Rect rect, int x, int y) {
    // Each destination pixel covers a box of the source, with partly covered pixels weighted by
    // their share. Going from 100 to 40 columns, x = 1 covers 2.5 to 5: half of column 2, then all
    // of 3 and 4.
    const float sx = static_cast<float>(src.w) / rect.w, sy = static_cast<float>(src.h) / rect.h;
    const float x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
    Sum sum;
    for (int v = static_cast<int>(y0); v < std::min(src.h, static_cast<int>(std::ceil(y1))); ++v) {
        const float wy = std::min(y1, v + 1.f) - std::max(y0, static_cast<float>(v));
        for (int u = static_cast<int>(x0); u < std::min(src.w, static_cast<int>(std::ceil(x1))); ++u) {
            const float wx = std::min(x1, u + 1.f) - std::max(x0, static_cast<float>(u));
            sum.Add(PixelAt(src, u, v), wx * wy);
        }
    }
    sum.Store(PixelAt(dst, rect.x + x, rect.y + y));
}

void Bilinear(const SDL_Surface& src, SDL_Surface& dst, SDL_Rect rect, int x, int y) {
    // The half-pixel shifts line up pixel centres. Growing 2 columns to 4, x = 1 lands on 0.25, so
    // it takes 75% of column 0 and 25% of column 1; the clamp repeats the border pixels.
    const float fx = std::clamp((x + 0.5f) * src.w / rect.w - 0.5f, 0.f, src.w - 1.f);
    const float fy = std::clamp((y + 0.5f) * src.h / rect.h - 0.5f, 0.f, src.h - 1.f);
    const int u = static_cast<int>(fx), v = static_cast<int>(fy);
    const int u1 = std::min(u + 1, src.w - 1), v1 = std::min(v + 1, src.h - 1);
    const float tx = fx - u, ty = fy - v;
    Sum sum;
    sum.Add(PixelAt(src, u, v), (1 - tx) * (1 - ty));
    sum.Add(PixelAt(src, u1, v), tx * (1 - ty));
    sum.Add(PixelAt(src, u, v1), (1 - tx) * ty);
    sum.Add(PixelAt(src, u1, v1), tx * ty);
    sum.Store(PixelAt(dst, rect.x + x, rect.y + y));
}

}  // namespace

SurfacePtr NewRgbaSurface(int width, int height) {
    // Sizes below 1 are raised to 1, so an empty request still gets a surface.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                SDL_PIXELFORMAT_RGBA32));
    if (s) SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

// The result is a separate surface and the caller still owns `source`. Null in gives null out.
SurfacePtr ToRgba(SDL_Surface* source) {
    return SurfacePtr(source ? SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

void ResampleInto(const SDL_Surface& source, SDL_Surface& dst, SDL_Rect rect) {
    if (rect.w <= 0 || rect.h <= 0) return;
    // If either side grows, bilinear is used for both. Equal sizes take the averaging path, one
    // pixel to one.
    const bool shrink = source.w >= rect.w && source.h >= rect.h;
    for (int y = 0; y < rect.h; ++y) {
        // Pixels outside dst are skipped rather than cut from rect, so clipping doesn't change the
        // scale.
        if (rect.y + y < 0 || rect.y + y >= dst.h) continue;
        for (int x = 0; x < rect.w; ++x) {
            if (rect.x + x < 0 || rect.x + x >= dst.w) continue;
            if (shrink)
                AreaAverage(source, dst, rect, x, y);
            else
                Bilinear(source, dst, rect, x, y);
        }
    }
}

void CopyInto(const SDL_Surface& source, SDL_Surface& dst, int x, int y) {
    for (int v = std::max(0, -y); v < source.h && y + v < dst.h; ++v) {
        // Ten columns written at x = -3 into a dst 5 wide copy source columns 3 to 7 to columns 0
        // to 4.
        const int u0 = std::max(0, -x), u1 = std::min(source.w, dst.w - x);
        if (u1 > u0) std::copy_n(PixelAt(source, u0, v), (u1 - u0) * 4, PixelAt(dst, x + u0, y + v));
    }
}

}  // namespace engine
