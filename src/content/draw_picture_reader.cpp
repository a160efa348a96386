/*
 * Turns an SVG file into a DrawPicture: it rasterizes each region alone, works out what shows of
 * it under the later shapes, and traces that into a hit outline. Reader does this from the top
 * shape down, then Build converts texels to world units and registers a function per sprite that
 * makes its pixels on demand. These functions share one Masks object, which keeps the alpha of the
 * regions as runs instead of full bitmaps. Problems with the file come out as ContentError.
 */
#include "content/draw_picture_reader.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "content/alpha_runs.h"
#include "content/content_error.h"
#include "content/mask_outline.h"
#include "content/palette.h"
#include "content/svg_document.h"
#include "platform/core/join_text.h"
#include "platform/render/pictures.h"
#include "platform/render/svg_raster.h"

namespace smile {

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Pixels counted from this alpha on are the region's own: what a tap hits.
constexpr std::uint8_t kSolid = 128;
// Half the width of the ink lines, in texels.
constexpr int kLineRadius = 2;

// Only the box round the visible part is kept; x and y put it back into the picture, and texels
// inside alpha count from the box's corner.
struct RegionMask {
    int x = 0, y = 0, w = 0, h = 0;  // box in the picture's texels
    AlphaRuns alpha;                 // w × h, what shows of the region
    Color color;
};

// A region's mask as revealed, with its alpha at full size to trace.
struct Revealed {
    int x = 0, y = 0, w = 0, h = 0;
    Bytes alpha;
    Color color;
};

struct Masks {
    int width = 0, height = 0;
    std::vector<RegionMask> regions;
};

// Rows are pitch bytes apart, which can be more than w * 4, so the row offset must not be worked
// out from the width.
std::uint8_t* Pixel(SDL_Surface& s, int x, int y) { return static_cast<std::uint8_t*>(s.pixels) + y * s.pitch + x * 4; }

// A region's picture as Reveal needs it: its alpha, and its paint (the mean colour where it
// is solid, so soft edges keep the hue). Four times smaller than the picture, which can go.
struct Shape {
    Bytes alpha;
    Color color;
};

Shape Flatten(const SDL_Surface& s) {
    Shape shape;
    shape.alpha.resize(static_cast<std::size_t>(s.w) * s.h);
    // The sums are 64 bits wide because a large region adds up to 255 for each of its texels.
    std::uint64_t r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < s.h; ++y) {
        const std::uint8_t* row = static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch;
        for (int x = 0; x < s.w; ++x) {
            const std::uint8_t a = row[x * 4 + 3];
            shape.alpha[static_cast<std::size_t>(y) * s.w + x] = a;
            if (a >= 230) r += row[x * 4], g += row[x * 4 + 1], b += row[x * 4 + 2], ++n;
        }
    }
    // A shape without one texel of alpha 230 or more has no mean, and white avoids the division by
    // zero.
    shape.color = n == 0 ? Color::white() : Color(r / 255.f / n, g / 255.f / n, b / 255.f / n, 1);
    return shape;
}

// What shows of one region's shape (w wide) under the shapes drawn after it (`cover`, which
// it joins), cropped to its box. One pass; a region is mostly empty texels, which cost one test.
Revealed Reveal(const Shape& shape, int w, Bytes& cover, int& solid) {
    // The shape and the cover must have the same size, as one index serves both; the height
    // follows from the cover's length.
    const int h = static_cast<int>(cover.size()) / w;
    Bytes visible(cover.size(), 0);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    solid = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * w + x;
            const int a = shape.alpha[at];
            if (a == 0) continue;
            // Takes the share of the alpha that the cover leaves free. With a = 200 and cover =
            // 100, 200 * 155 / 255 gives 121, and the cover rises to 221. It cannot pass 255, so
            // the cast below loses nothing.
            const int shows = a * (255 - cover[at]) / 255;
            cover[at] = static_cast<std::uint8_t>(cover[at] + shows);
            if (shows == 0) continue;
            visible[at] = static_cast<std::uint8_t>(shows);
            solid += shows >= kSolid;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    Revealed m;
    m.color = shape.color;
    // Nothing shows, so the box stays empty and solid is 0; the copy below would otherwise work
    // with a negative size.
    if (x1 < 0) return m;
    m.x = x0, m.y = y0, m.w = x1 - x0 + 1, m.h = y1 - y0 + 1;
    m.alpha.resize(static_cast<std::size_t>(m.w) * m.h);
    for (int y = 0; y < m.h; ++y)
        std::copy_n(&visible[static_cast<std::size_t>(y0 + y) * w + x0], m.w, &m.alpha[static_cast<std::size_t>(y) * m.w]);
    return m;
}

// Which region owns each texel (-1: none), by the most of it that shows there. A byte each:
// this is made at full size whenever the lines are drawn.
static_assert(DrawPictureReader::kMaxRegions <= 127);
std::vector<std::int8_t> Owners(const Masks& m) {
    std::vector<std::int8_t> owner(static_cast<std::size_t>(m.width) * m.height, -1);
    Bytes best(owner.size(), 0);
    for (int i = 0; i < static_cast<int>(m.regions.size()); ++i) {
        const RegionMask& r = m.regions[i];
        r.alpha.ForEachShown([&](int x, int y, std::uint8_t a) {
            const std::size_t at = static_cast<std::size_t>(r.y + y) * m.width + r.x + x;
            // Texels below 64 stay without an owner, so faint soft edges do not widen a region. On
            // a tie the lower index keeps the texel, because only a larger alpha replaces it.
            if (a >= kSolid / 2 && a > best[at]) best[at] = a, owner[at] = static_cast<std::int8_t>(i);
        });
    }
    return owner;
}

SurfacePtr RegionPixels(const RegionMask& r) {
    SurfacePtr s = NewRgbaSurface(r.w, r.h);
    if (!s) return s;
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            std::uint8_t* p = Pixel(*s, x, y);
            // The colour goes into the transparent texels too, so soft edges blend within one hue
            // when the sprite is scaled.
            p[0] = static_cast<std::uint8_t>(r.color.r * 255), p[1] = static_cast<std::uint8_t>(r.color.g * 255);
            p[2] = static_cast<std::uint8_t>(r.color.b * 255), p[3] = 0;
        }
    r.alpha.ForEachShown([&](int x, int y, std::uint8_t a) { Pixel(*s, x, y)[3] = a; });
    return s;
}

SurfacePtr PaperPixels(const Masks& m) {
    SurfacePtr s = NewRgbaSurface(m.width, m.height);
    if (!s) return s;
    for (const RegionMask& r : m.regions) {
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                std::uint8_t* p = Pixel(*s, r.x + x, r.y + y);
                // Boxes of neighbouring regions can overlap, so this pass writes only the colour;
                // touching alpha here would wipe out what an earlier region added.
                p[0] = p[1] = p[2] = 255;
            }
        r.alpha.ForEachShown([&](int x, int y, std::uint8_t a) {
            std::uint8_t* p = Pixel(*s, r.x + x, r.y + y);
            // Alphas add up where soft edges meet: 121 from one region and 100 from its neighbour
            // make 221, so the paper has no thin gap along the border.
            p[3] = static_cast<std::uint8_t>(std::min(255, p[3] + a));
        });
    }
    return s;
}

// Ink wherever a texel's owner differs from one within the line radius: borders between
// regions and round the picture, softened by one blur step.
SurfacePtr LinePixels(const Masks& m) {
    const std::vector<std::int8_t> owner = Owners(m);
    const int w = m.width, h = m.height;
    Bytes ink(owner.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int own = owner[static_cast<std::size_t>(y) * w + x];
            bool edge = false;
            for (int dy = -kLineRadius; dy <= kLineRadius && !edge; ++dy)
                for (int dx = -kLineRadius; dx <= kLineRadius && !edge; ++dx) {
                    // The + 1 rounds the disc: with radius 2 the limit is 5, so the offset (2, 1)
                    // counts and the corner (2, 2), at 8, does not.
                    if (dx * dx + dy * dy > kLineRadius * kLineRadius + 1) continue;
                    const int nx = x + dx, ny = y + dy;
                    // Beyond the picture counts as unowned, so a region that touches the edge gets
                    // a line there as well.
                    const int other = nx < 0 || ny < 0 || nx >= w || ny >= h ? -1 : owner[static_cast<std::size_t>(ny) * w + nx];
                    edge = other != own && (own >= 0 || other >= 0);
                }
            if (edge) ink[static_cast<std::size_t>(y) * w + x] = 255;
        }
    SurfacePtr s = NewRgbaSurface(w, h);
    if (!s) return s;
    const Color c = palette::ink;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sum = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (x + dx >= 0 && y + dy >= 0 && x + dx < w && y + dy < h)
                        sum += ink[static_cast<std::size_t>(y + dy) * w + x + dx], ++n;
            std::uint8_t* p = Pixel(*s, x, y);
            p[0] = static_cast<std::uint8_t>(c.r * 255), p[1] = static_cast<std::uint8_t>(c.g * 255);
            p[2] = static_cast<std::uint8_t>(c.b * 255), p[3] = static_cast<std::uint8_t>(sum / n);
        }
    return s;
}

// The regions of a picture and its drawn details, the shapes with a "decor" id.
struct Parts {
    // Points into the SvgDocument that was split, which must outlive these Parts.
    std::vector<const SvgDocument::Element*> regions;
    std::string decor;
};

Parts Split(const SvgDocument& doc, const std::string& file) {
    Parts parts;
    for (const auto& e : doc.elements)
        if (e.id.rfind("decor", 0) == 0)
            parts.decor += e.text;
        else
            parts.regions.push_back(&e);
    const std::size_t n = parts.regions.size();
    if (n < DrawPictureReader::kMinRegions || n > DrawPictureReader::kMaxRegions)
        throw ContentError(file, "", JoinText("has ", std::to_string(n),
                                              " regions (top-level shapes without a \"decor\" id); a draw level needs ",
                                              std::to_string(DrawPictureReader::kMinRegions), " to ",
                                              std::to_string(DrawPictureReader::kMaxRegions)));
    return parts;
}

std::string ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file, "", "cannot open the picture file");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Holds the state of one read: the requested raster size and the size that the first drawing came
// out at. The file and key are kept by reference, so both strings must outlive the Reader, and a
// Reader serves a single picture.
class Reader {
public:
    Reader(const std::string& file, const std::string& key, const std::atomic<bool>* stop)
        : file_(file), key_(key), stop_(stop) {}

    [[noreturn]] void Fail(const std::string& reason) const { throw ContentError(file_, "", reason); }

    SurfacePtr Draw(const std::string& svg, const std::string& what) {
        // The stop flag is looked at before each drawing, not during one, so a stop takes effect
        // once the current shape is done. It leaves by the same exception as a bad file.
        if (stop_ && *stop_) Fail("stopped before it was drawn");
        std::string error;
        SurfacePtr s = SvgRaster::Rasterize(svg, size_.x, size_.y, &error);
        if (!s) Fail(what + ": " + error);
        // The first drawing sets the size and later ones must match it, because the masks of all
        // regions are compared texel by texel.
        if (width_ == 0) width_ = s->w, height_ = s->h;
        if (s->w != width_ || s->h != height_) Fail(what + " came out at another size than the picture");
        return s;
    }

    std::shared_ptr<const DrawPicture> Read(const std::string& text) {
        const SvgDocument doc = SvgDocument::Parse(text, file_);
        const Parts parts = Split(doc, file_);
        const std::vector<const SvgDocument::Element*>& regions = parts.regions;
        const std::string& decor = parts.decor;
        // Region 0 is drawn first because the cover needs the picture's size. Its flattened shape
        // is kept for the end of the loop, which saves drawing it twice.
        Shape first = Flatten(*SizeFrom(doc.With(regions.front()->text)));
        auto masks = std::make_shared<Masks>();
        Bytes cover(static_cast<std::size_t>(width_) * height_, 0);
        std::vector<RegionMask> backwards;
        std::vector<std::vector<Vector2>> outlines;
        // From the top shape down: each shows only where no later one covers it.
        for (std::size_t i = regions.size(); i-- > 0;) {
            const Shape shape = i == 0 ? std::move(first) : Flatten(*Draw(doc.With(regions[i]->text), Name(i, *regions[i])));
            int solid = 0;
            // Reveal adds this region to the cover, so the loop must run from the last shape to
            // the first.
            const Revealed shown = Reveal(shape, width_, cover, solid);
            if (solid < DrawPictureReader::kMinRegionTexels)
                Fail(Name(i, *regions[i]) + " shows " + std::to_string(solid) + " solid texels, too little to tap (" +
                     std::to_string(DrawPictureReader::kMinRegionTexels) + " needed); is it covered by later shapes?");
            outlines.push_back(MaskOutline::Trace(shown.alpha, shown.w, shown.h, kSolid));
            backwards.push_back({shown.x, shown.y, shown.w, shown.h, AlphaRuns(shown.alpha, shown.w), shown.color});
        }
        masks->width = width_, masks->height = height_;
        // The loop gathered the regions from the top down. Both lists are turned round so that
        // index i again means the i-th region in the file, for the sprite names as well as for the
        // pairing in Build.
        masks->regions.assign(backwards.rbegin(), backwards.rend());
        std::reverse(outlines.begin(), outlines.end());
        // The result is thrown away: this drawing only makes faulty details fail now rather than
        // when the sprite is first needed.
        if (!decor.empty()) Draw(doc.With(decor), "the \"decor\" shapes");
        return Build(masks, outlines, decor.empty() ? "" : doc.With(decor));
    }

private:
    static std::string Name(std::size_t i, const SvgDocument::Element& e) {
        return "region " + std::to_string(i) + " (<" + e.name + (e.id.empty() ? "" : " id=\"" + e.id + "\"") + ">)";
    }

    // The longer side gets kRasterSize texels; the first region's picture, drawn to learn it.
    SurfacePtr SizeFrom(const std::string& svg) {
        // The side given as 0 follows from the drawing's proportions.
        size_ = {DrawPictureReader::kRasterSize, 0};
        SurfacePtr probe = Draw(svg, "the picture");
        if (probe->h > probe->w) {
            size_ = {0, DrawPictureReader::kRasterSize};
            // Clearing the width lets Draw record the new size instead of rejecting it as a
            // mismatch. A drawing twice as tall as wide first comes out 2 × kRasterSize high, and
            // on the second try kRasterSize high and half as wide.
            width_ = 0;
            probe = Draw(svg, "the picture");
        }
        return probe;
    }

    // `outlines` are the regions' traced outlines, in texels of their boxes.
    std::shared_ptr<const DrawPicture> Build(const std::shared_ptr<const Masks>& masks,
                                             const std::vector<std::vector<Vector2>>& outlines,
                                             const std::string& decorSvg) const {
        auto picture = std::make_shared<DrawPicture>();
        // One scale for both axes keeps the proportions; the longer side becomes kWorldSize units.
        const float s = DrawPictureReader::kWorldSize / static_cast<float>(std::max(width_, height_));
        picture->file = file_;
        picture->size = {width_ * s, height_ * s};
        for (std::size_t i = 0; i < masks->regions.size(); ++i) {
            const RegionMask& r = masks->regions[i];
            DrawPicture::Region region;
            region.sprite = key_ + "/region" + std::to_string(i);
            region.size = {r.w * s, r.h * s};
            // Texel rows run down while world y runs up, hence the swapped signs in y. In a 1000 ×
            // 800 picture, a 200 × 100 box at (100, 50) has its centre at (-300, 300) texels from
            // the middle, times s.
            region.position = {(r.x + r.w / 2.f - width_ / 2.f) * s, (height_ / 2.f - r.y - r.h / 2.f) * s};
            for (const Vector2 p : outlines[i])
                region.outline.push_back({(p.x - r.w / 2.f) * s, (r.h / 2.f - p.y) * s});
            // The function runs after the Reader is gone, so it captures the shared masks and the
            // index by value and nothing of this object.
            Pictures::Register(region.sprite, [masks, i] { return RegionPixels(masks->regions[i]); });
            picture->regions.push_back(std::move(region));
        }
        picture->paper = key_ + "/paper";
        Pictures::Register(picture->paper, [masks] { return PaperPixels(*masks); });
        picture->lines = key_ + "/lines";
        Pictures::Register(picture->lines, [masks] { return LinePixels(*masks); });
        if (!decorSvg.empty()) {
            picture->decor = key_ + "/decor";
            // Copied to locals because naming the members in the capture would tie the function to
            // this Reader.
            const int w = width_, h = height_;
            Pictures::Register(picture->decor, [decorSvg, w, h] { return SvgRaster::Rasterize(decorSvg, w, h); });
        }
        return picture;
    }

    const std::string& file_;
    const std::string& key_;
    const std::atomic<bool>* stop_;
    struct {
        int x = 0, y = 0;
    } size_;
    int width_ = 0, height_ = 0;
};

}  // namespace

std::shared_ptr<const DrawPicture> DrawPictureReader::Parse(const std::string& svgText, const std::string& file,
                                                            const std::string& key, const std::atomic<bool>* stop) {
    return Reader(file, key, stop).Read(svgText);
}

std::shared_ptr<const DrawPicture> DrawPictureReader::Load(const std::string& file, const std::string& key,
                                                           const std::atomic<bool>* stop) {
    return Parse(ReadFile(file), file, key, stop);
}

// Opens and parses the file and counts its regions, but draws nothing, so a region hidden by later
// shapes is only found when the picture is loaded. The parsed document lives to the end of the
// statement, long enough for Split's pointers.
void DrawPictureReader::Check(const std::string& file) { Split(SvgDocument::Parse(ReadFile(file), file), file); }

}  // namespace smile
