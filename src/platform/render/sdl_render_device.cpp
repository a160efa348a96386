#include "platform/render/sdl_render_device.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "platform/core/heap_policy.h"
#include "platform/core/log.h"
#include "platform/render/pictures.h"
#include "platform/render/screen.h"
#include "platform/render/shape_rasterizer.h"

namespace engine {

namespace {

// Past the kept bytes only what the frame being drawn does not use goes: a screen's texts
// are a few hundred kilobytes, and the last screen's are made again in well under a frame
// when it comes back; a level's glyphs, shapes and pictures with the panels' are a
// few megabytes, which those of every level played would otherwise pile onto.
constexpr std::size_t kTextCacheEntries = 256;
constexpr std::size_t kTextCacheBytes = 8u << 20;
constexpr std::size_t kTextCacheKeptBytes = 512u << 10;
constexpr std::size_t kSpriteCacheEntries = 512;
constexpr std::size_t kSpriteCacheBytes = 24u << 20;
constexpr std::size_t kSpriteCacheKeptBytes = 4u << 20;
constexpr int kMaxShrink = 10;  // steps down from a sprite's full size, each ×3/4 or ×2/3 (×1/2 every two)
// Full sizes of the emoji and pictures drawn shrunk, a few bytes each.
constexpr std::size_t kMaxKnownSides = 4096;
constexpr int kRestingMinSide = 128;  // texels on the longer side of a shrunk copy worth a resting one
// Pictures asked for ahead are made at the end of a frame for at most this long (a glyph
// takes about 0.3 ms, a shape about 1 ms), and no more are queued beyond the bound. A frame
// whose drawing took most of kPreparedFrameSeconds already gets less or none of it: that is
// the frame a panel or level opens in, its texts made then, and the pictures can wait for
// the next (they made the win panel's first frame 2 ms longer).
constexpr double kPrepareSecondsPerFrame = 0.002;
constexpr double kPreparedFrameSeconds = 0.006;
constexpr std::size_t kMaxPrepared = 256;
// About ten seconds at 60 fps: longer than a launch or a win panel takes to show what was
// made ahead for it.
constexpr std::uint64_t kPreparedHeldFrames = 600;
constexpr int kFillStripRows = 64;  // rows of the copy a blended fill is drawn from
// Freed textures are mostly small blocks on the heap, whose pages stay resident until given
// back (0.1 to 0.7 ms).
constexpr std::size_t kGiveBackBytes = 256u << 10;

// Clamping comes first, so a value outside 0..1 cannot wrap around: 1.2 gives 255, and 0.5 gives
// 127.5, rounded to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

bool Near(float a, float b) { return std::abs(a - b) < 0.01f; }

// Turns a 0..1 rectangle into texels: on a texture 200 wide, uv.x 0.25 and width 0.5 give x 50 and
// w 100. Position and size are rounded separately.
SDL_Rect SourceRect(const Texture& texture, Rect uv) {
    return {static_cast<int>(std::lround(uv.x * texture.width)), static_cast<int>(std::lround(uv.y * texture.height)),
            static_cast<int>(std::lround(uv.width * texture.width)),
            static_cast<int>(std::lround(uv.height * texture.height))};
}

// The part of a text's style that changes its pixels, as bytes for the cache key.
struct TextKey {
    int pixels = 0, wrap = 0, align = 0;
    std::uint8_t bold = 0, r = 0, g = 0, b = 0;
};
// Three 4-byte ints and four single bytes make 16. Padding would hold unspecified values, so equal
// styles could produce different keys.
static_assert(sizeof(TextKey) == 16, "no padding: the bytes are a cache key");

// Suits types whose whole value lies in their own bytes: a pointer would be keyed by its address
// and padding by chance.
template <class T>
void AppendBytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

// Devices in order of creation. The newest is the current one, and when it is destroyed the one
// made before it takes over again.
std::vector<SdlRenderDevice*>& SdlRenderDevice::live() {
    static std::vector<SdlRenderDevice*> devices;
    return devices;
}

RenderDevice* RenderDevice::current() {
    auto& devices = SdlRenderDevice::live();
    return devices.empty() ? nullptr : devices.back();
}

std::unique_ptr<RenderDevice> RenderDevice::CreateWindowed(const std::string& title, int w, int h) {
    return SdlRenderDevice::OpenWindow(title, w, h);
}

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int w, int h) {
    return SdlRenderDevice::OpenHeadless(w, h);
}

// SDL_ttf starts before the font objects are made. The device joins the live list before it has a
// renderer; if opening then fails, the factory's unique_ptr destroys it and the destructor takes
// it off again.
SdlRenderDevice::SdlRenderDevice() {
    if (TTF_Init() != 0) Log::Error(std::string("SDL_ttf failed to start: ") + TTF_GetError());
    emoji_ = std::make_unique<EmojiFont>();
    composer_ = std::make_unique<TextComposer>(*emoji_);
    live().push_back(this);
}

// The order matters: textures go before the renderer, the composer before the emoji font it was
// built on, the renderer before the surface or window it draws to, and the fonts before TTF_Quit.
// The null checks let a half-opened device pass through here.
SdlRenderDevice::~SdlRenderDevice() {
    std::erase(live(), this);
    DropTextures();
    composer_.reset();
    emoji_.reset();
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    TTF_Quit();
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::OpenHeadless(int w, int h) {
    std::unique_ptr<SdlRenderDevice> d(new SdlRenderDevice());
    if (!d->MakeHeadlessTarget(w, h)) return nullptr;
    return d;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::OpenWindow(const std::string& title, int w, int h) {
    std::unique_ptr<SdlRenderDevice> d(new SdlRenderDevice());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("no video (try --headless): ") + SDL_GetError());
        return nullptr;
    }
    d->videoStarted_ = true;
    d->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!d->window_) {
        Log::Error(std::string("cannot open a window (try --headless): ") + SDL_GetError());
        return nullptr;
    }
    const Uint32 fast = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
    d->renderer_ = SDL_CreateRenderer(d->window_, -1, fast);
    if (!d->renderer_) {
        Log::Warn(std::string("no GPU renderer, drawing in software: ") + SDL_GetError());
        d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!d->renderer_) {
        Log::Error(std::string("cannot draw in the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    d->software_ = SDL_GetRendererInfo(d->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!d->software_) d->DrawEachKindOnce();
    int pw = w, ph = h;
    SDL_GetRendererOutputSize(d->renderer_, &pw, &ph);
    d->SetSize(pw, ph);
    return d;
}

// A GL driver builds the program for a kind of draw (textured or not, the texture's kind,
// blended) the first time it meets it: Mesa's software GL took 4 to 6 ms each, in the first
// frame of the launch and again in the first frame of a level, its first untextured line.
// Each kind the game draws is drawn once here, unseen (no alpha, under the first frame's
// clear), and flushed, so that the programs are built while the game loads.
void SdlRenderDevice::DrawEachKindOnce() {
    const SDL_Vertex corner[3] = {{{0, 0}, {0, 0, 0, 0}, {0, 0}}, {{1, 0}, {0, 0, 0, 0}, {1, 0}}, {{0, 1}, {0, 0, 0, 0}, {0, 1}}};
    const SDL_FRect pixel{0, 0, 1, 1};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderGeometry(renderer_, nullptr, corner, 3, nullptr, 0);
    SDL_RenderFillRectF(renderer_, &pixel);
    for (const int side : {4, 3}) {  // power-of-two sizes and others are told apart
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side);
        if (!t) continue;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_SetTextureAlphaMod(t, 0);
        SDL_RenderCopyF(renderer_, t, nullptr, &pixel);
        SDL_RenderGeometry(renderer_, t, corner, 3, nullptr, 0);
        SDL_RenderFlush(renderer_);
        SDL_DestroyTexture(t);
    }
    SDL_RenderFlush(renderer_);
}

bool SdlRenderDevice::MakeHeadlessTarget(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    // A frame's worth of calloc comes as fresh pages, zero already and paid for when first
    // drawn: SDL's own surface clears its 2 MB at once, half a millisecond of page faults in
    // a start that may draw nothing.
    pixels_.reset(std::calloc(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 4));
    if (!pixels_) SDL_OutOfMemory();
    surface_ = pixels_ ? SDL_CreateRGBSurfaceWithFormatFrom(pixels_.get(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32)
                       : nullptr;
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) {
        Log::Error(std::string("cannot make the headless frame: ") + SDL_GetError());
        return false;
    }
    software_ = true;
    SetSize(surface_->w, surface_->h);
    return true;
}

bool SdlRenderDevice::MakeFrameTexture() {
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!frame_) {
        // Still draws, straight to the window; screenshots then read the back buffer.
        Log::Warn(std::string("no off-screen frame: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    return true;
}

void SdlRenderDevice::DropFrameTexture() {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    keepNext_ = kept_ = false;
}

void SdlRenderDevice::KeepNextFrame() {
    if (!window_ || keepNext_ || (!frame_ && !MakeFrameTexture())) return;
    if (SDL_SetRenderTarget(renderer_, frame_) != 0) {
        Log::Warn(std::string("no off-screen frame: ") + SDL_GetError());
        return;
    }
    keepNext_ = true;
}

void SdlRenderDevice::SetSize(int w, int h) {
    width_ = w;
    height_ = h;
    // Calling Screen::SetSize bumps its version even for an equal size, which would make layouts
    // react to a resize that did not happen.
    if (Screen::width() != w || Screen::height() != h) Screen::SetSize(w, h);
}

// Each cache is made again at its next use, with the renderer of that moment, so null is a normal
// state for all three.
void SdlRenderDevice::DropTextures() {
    copies_.reset();
    sprites_.reset();
    texts_.reset();
}

void SdlRenderDevice::Resize(int w, int h) {
    // For a window this only asks: width_ and height_ keep their old values until ShowFrame sees
    // the new output size.
    if (window_) {
        SDL_SetWindowSize(window_, w, h);
        return;
    }
    // An unchanged size keeps the renderer, and with it every cached texture.
    if (w == width_ && h == height_) return;
    // Textures belong to the renderer, which belongs to the surface: all are made anew.
    DropTextures();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
    MakeHeadlessTarget(w, h);
}

float SdlRenderDevice::pixelsPerPoint() const {
    if (!window_) return 1;
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    // An output 1080 pixels wide in a window of 540 points gives 2; a window reporting no width
    // gives 1 instead of a division by zero.
    return pointsW > 0 ? static_cast<float>(width_) / pointsW : 1.f;
}

void SdlRenderDevice::MakeSpriteCache() {
    if (!sprites_) sprites_ = std::make_unique<TextureCache>(renderer_, kSpriteCacheEntries, kSpriteCacheBytes, kSpriteCacheKeptBytes);
}

void SdlRenderDevice::PictureKey(const Sprite& sprite) {
    key_.clear();
    key_.push_back(sprite.kind == Sprite::Kind::Emoji ? 'E' : 'P');
    key_.append(sprite.kind == Sprite::Kind::Emoji ? sprite.emoji : sprite.picture);
}

SurfacePtr SdlRenderDevice::RenderFull(const Sprite& sprite) const {
    if (sprite.kind == Sprite::Kind::Emoji) {
        SurfacePtr s = emoji_->Has(sprite.emoji) ? emoji_->RenderSquare(sprite.emoji) : nullptr;
        if (!s) Log::Warn("the emoji font has no picture for \"" + sprite.emoji + "\"");
        return s;
    }
    SurfacePtr s = Pictures::Render(sprite.picture);
    if (!s) Log::Warn("no picture named \"" + sprite.picture + "\"");
    return s;
}

const Texture* SdlRenderDevice::BaseTexture(const Sprite& sprite) {
    MakeSpriteCache();
    if (sprite.kind == Sprite::Kind::Shape) {
        const ShapeParams params = ShapeParams::Of(sprite);
        key_.clear();
        key_.push_back('S');
        AppendBytes(key_, params);
        return sprites_->Get(key_, [&] { return ShapeRasterizer::Rasterize(params); });
    }
    if (sprite.kind != Sprite::Kind::Emoji && sprite.kind != Sprite::Kind::Picture) return nullptr;
    PictureKey(sprite);
    return sprites_->Get(key_, [&] { return RenderFull(sprite); });
}

int SdlRenderDevice::ShrunkSide(int side, int level) {
    return std::max(1, (level % 2 == 0 ? side : side * 3 / 4) >> (level / 2));
}

SurfacePtr SdlRenderDevice::Shrunk(const SDL_Surface& full, int level) {
    SurfacePtr small = NewRgbaSurface(ShrunkSide(full.w, level), ShrunkSide(full.h, level));
    if (small) ResampleInto(full, *small, {0, 0, small->w, small->h});
    return small;
}

const Texture* SdlRenderDevice::SpriteTextureAt(const Sprite& sprite, float drawnPixels) {
    return DrawnTexture(sprite, drawnPixels, Rest::OnceSteady);
}

const Texture* SdlRenderDevice::DrawnTexture(const Sprite& sprite, float drawnPixels, Rest when) {
    if (software_ && drawnPixels >= 1 && sprite.kind == Sprite::Kind::Shape) return RestingShape(sprite, drawnPixels, when);
    if (software_ && drawnPixels >= 1 && sprite.kind == Sprite::Kind::Picture) return RestingPicture(sprite, drawnPixels, when);
    return ShrunkTexture(sprite, drawnPixels);
}

// Only the copy that is drawn is kept: the full-size picture is made on the CPU to be
// shrunk and let go, and its size is remembered so later draws pick their copy unmade.
const Texture* SdlRenderDevice::ShrunkTexture(const Sprite& sprite, float drawnPixels) {
    if (sprite.kind == Sprite::Kind::Shape && drawnPixels > 0) return ShapeAt(sprite, drawnPixels);
    if (drawnPixels <= 0 || (sprite.kind != Sprite::Kind::Emoji && sprite.kind != Sprite::Kind::Picture))
        return BaseTexture(sprite);
    MakeSpriteCache();
    PictureKey(sprite);
    SurfacePtr full;
    bool rendered = false;
    auto known = fullSides_.find(key_);
    if (known == fullSides_.end()) {
        full = RenderFull(sprite);
        rendered = true;
        if (fullSides_.size() >= kMaxKnownSides) fullSides_.clear();
        known = fullSides_.emplace(key_, full ? std::max(full->w, full->h) : 0).first;
    }
    // By thirds and quarters as well as halves: a level's emoji, drawn at about 72 of their
    // 136 texels, are kept at 102.
    const int level = ShrinkLevel(known->second, drawnPixels);
    if (level > 0) key_.push_back(static_cast<char>('0' + level));
    return sprites_->Get(key_, [&] {
        if (!rendered) full = RenderFull(sprite);
        if (!full || level == 0) return std::move(full);
        return Shrunk(*full, level);
    });
}

// A picture or shape resting on screen (drawn at one size frames running) smaller than its
// shrunk copy is drawn from a copy at that size, made as the tinted copies are, so the
// pixels are the same: the blitter copies it plainly, and the shrunk copy, no longer drawn,
// goes like any other texture. Small ones (the ring behind each emoji) are left as they are:
// they cost little, and there are many to look up every frame.
bool SdlRenderDevice::WorthResting(int shrunkSide, float drawnPixels) {
    return shrunkSide >= kRestingMinSide && static_cast<int>(drawnPixels) < shrunkSide;
}

template <class MakeShrunk>
const Texture* SdlRenderDevice::Resting(float drawnPixels, Rest when, MakeShrunk&& shrunkCopy) {
    const int px = static_cast<int>(drawnPixels);
    key_.push_back('=');
    AppendBytes(key_, px);
    // One made ahead, or left from an earlier rest, is drawn at once. Made ahead, it can be a
    // pixel off the drawn size: the copy the blitter made of it then takes its place.
    if (const Texture* resting = sprites_->Find(key_)) {
        SDL_Texture* drawnCopy = copies_ ? copies_->TakePlainCopy(*resting, px) : nullptr;
        return drawnCopy ? sprites_->Replace(key_, drawnCopy) : resting;
    }
    if (when == Rest::OnceSteady && !resting_.Drawn(key_)) return shrunkCopy();
    const std::string restingKey = key_;
    const std::string shrunkKey = key_.substr(0, key_.size() - 1 - sizeof px);
    const bool hadShrunk = sprites_->Holds(shrunkKey);
    const Texture* shrunk = shrunkCopy();
    if (!shrunk) return nullptr;
    if (!copies_) copies_ = std::make_unique<TintedCopies>(renderer_);
    const Texture* resting = sprites_->GetBaked(restingKey, [&] {
        // The copy the blitter has been drawing, if there is one: its size is the one drawn.
        if (SDL_Texture* drawnCopy = copies_->TakePlainCopy(*shrunk, px)) return drawnCopy;
        const float scale = drawnPixels / static_cast<float>(std::max(shrunk->width, shrunk->height));
        const int w = shrunk->width >= shrunk->height ? px : static_cast<int>(static_cast<float>(shrunk->width) * scale);
        const int h = shrunk->height >= shrunk->width ? px : static_cast<int>(static_cast<float>(shrunk->height) * scale);
        return copies_->ScaledCopy(*shrunk, std::max(w, 1), std::max(h, 1));
    });
    // Made ahead, the shrunk copy was only the way to the resting one.
    if (when == Rest::Now && !hadShrunk) sprites_->Drop(shrunkKey);
    key_ = restingKey;
    return resting;
}

const Texture* SdlRenderDevice::RestingShape(const Sprite& sprite, float drawnPixels, Rest when) {
    const ShapeParams params = ShapeParams::Of(sprite);
    const int longer = ShapeRasterizer::LongSide(params);
    const int level = ShrinkLevel(longer, drawnPixels);
    const auto shrunk = [&] { return ShapeAt(sprite, params, level); };
    if (!WorthResting(ShrunkSide(longer, level), drawnPixels)) return shrunk();
    MakeSpriteCache();
    key_.clear();
    key_.push_back('S');
    AppendBytes(key_, params);
    if (level > 0) key_.push_back(static_cast<char>('0' + level));
    return Resting(drawnPixels, when, shrunk);
}

const Texture* SdlRenderDevice::RestingPicture(const Sprite& sprite, float drawnPixels, Rest when) {
    MakeSpriteCache();
    PictureKey(sprite);
    auto known = fullSides_.find(key_);
    const auto shrunk = [&] { return ShrunkTexture(sprite, drawnPixels); };
    if (known == fullSides_.end()) {
        const Texture* learnt = shrunk();  // learns the size
        if (when == Rest::OnceSteady) return learnt;
        PictureKey(sprite);
        known = fullSides_.find(key_);
        if (known == fullSides_.end()) return learnt;
    }
    const int level = ShrinkLevel(known->second, drawnPixels);
    if (!WorthResting(ShrunkSide(known->second, level), drawnPixels)) return shrunk();
    if (level > 0) key_.push_back(static_cast<char>('0' + level));
    return Resting(drawnPixels, when, shrunk);
}

// Steps down while the copy stays at least as big as drawn: filtering then never skips texels.
int SdlRenderDevice::ShrinkLevel(int longer, float drawnPixels) {
    int level = 0;
    while (level < kMaxShrink && static_cast<float>(ShrunkSide(longer, level + 1)) >= drawnPixels) ++level;
    return level;
}

// A shape is drawn at the size it needs without making its full-size picture first: it
// knows that size from its parameters.
const Texture* SdlRenderDevice::ShapeAt(const Sprite& sprite, float drawnPixels) {
    const ShapeParams params = ShapeParams::Of(sprite);
    return ShapeAt(sprite, params, ShrinkLevel(ShapeRasterizer::LongSide(params), drawnPixels));
}

const Texture* SdlRenderDevice::ShapeAt(const Sprite& sprite, const ShapeParams& params, int level) {
    if (level == 0) return BaseTexture(sprite);
    MakeSpriteCache();
    key_.clear();
    key_.push_back('S');
    AppendBytes(key_, params);
    key_.push_back(static_cast<char>('0' + level));
    return sprites_->Get(key_, [&] { return ShapeRasterizer::Rasterize(params, ShrunkSide(ShapeRasterizer::FullShortSide(params), level)); });
}

const Texture* SdlRenderDevice::TextTexture(const std::string& utf8, const TextStyle& style) {
    if (utf8.empty()) return nullptr;
    if (!texts_) texts_ = std::make_unique<TextureCache>(renderer_, kTextCacheEntries, kTextCacheBytes, kTextCacheKeptBytes);
    TextKey k;
    k.pixels = static_cast<int>(std::lround(style.pixelSize));
    k.wrap = style.wrapWidth;
    k.align = style.align;
    k.bold = style.bold;
    k.r = Byte(style.color.r);
    k.g = Byte(style.color.g);
    k.b = Byte(style.color.b);
    key_.clear();
    AppendBytes(key_, k);
    key_.append(utf8);
    return texts_->Get(key_, [&] { return composer_->Compose(utf8, style); });
}

bool SdlRenderDevice::HasEmoji(const std::string& utf8) { return emoji_->Has(utf8); }

void SdlRenderDevice::Prepare(const Sprite& sprite, float drawnPixels) {
    // A request beyond the bound is dropped silently, which costs only time: that picture is made
    // when it is first drawn.
    if (!sprite.empty() && prepared_.size() < kMaxPrepared) prepared_.emplace_back(sprite, drawnPixels);
}

void SdlRenderDevice::MakePrepared(std::uint64_t drawTicks) {
    if (prepared_.empty()) return;
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double seconds = std::min(kPrepareSecondsPerFrame, kPreparedFrameSeconds - static_cast<double>(drawTicks) / frequency);
    if (seconds <= 0) return;
    const auto budget = static_cast<Uint64>(seconds * frequency);
    while (!prepared_.empty() && SDL_GetPerformanceCounter() - start < budget) {
        // Made at the size it will rest at: a panel shows from that copy as it scales in.
        DrawnTexture(prepared_.front().first, prepared_.front().second, Rest::Now);
        // key_ is the key the sprite's texture was got under.
        if (sprites_) sprites_->HoldFor(key_, kPreparedHeldFrames);
        prepared_.pop_front();
    }
}

void SdlRenderDevice::Clear(Color c) {
    if (!drawing_) drawStart_ = SDL_GetPerformanceCounter();
    drawing_ = true;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_RenderClear(renderer_);
}

// SDL stores these factors in the texture, where they last until changed. Each draw that uses a
// cached texture directly must therefore set them first.
void SdlRenderDevice::ApplyTint(const Texture* texture, Color tint) {
    SDL_SetTextureColorMod(texture->sdl, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(texture->sdl, Byte(tint.a));
}

void SdlRenderDevice::DrawGeometry(const Texture* texture, const std::vector<Vertex>& vertices,
                                   const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    sdlVertices_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        sdlVertices_[i] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    // White undoes the tint a previous quad may have left on this texture, which would otherwise
    // multiply the vertex colours.
    if (texture) ApplyTint(texture, Color::white());  // the vertices carry the colour
    else SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // untextured triangles blend by it
    SDL_RenderGeometry(renderer_, texture ? texture->sdl : nullptr, sdlVertices_.data(),
                       static_cast<int>(sdlVertices_.size()), indices.data(), static_cast<int>(indices.size()));
}

// Picks the cheapest way that fits: an upright rectangle is filled or copied, a textured rectangle
// that is merely rotated is copied with an angle, and the rest becomes triangles.
void SdlRenderDevice::DrawQuad(const Texture* texture, const Vector2 c[4], Rect uv, Color tint) {
    // Opposite corners must line up within a hundredth of a pixel, and width and height must be
    // positive, so a mirrored quad is not taken for an upright one.
    const bool upright = Near(c[0].y, c[1].y) && Near(c[3].y, c[2].y) && Near(c[0].x, c[3].x) &&
                         Near(c[1].x, c[2].x) && c[1].x > c[0].x && c[3].y > c[0].y;
    if (upright) {
        const SDL_FRect dst{c[0].x, c[0].y, c[1].x - c[0].x, c[3].y - c[0].y};
        if (!texture) {
            if (FillPlain(dst, tint)) return;
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a));
            SDL_RenderFillRectF(renderer_, &dst);
            return;
        }
        const SDL_Rect src = SourceRect(*texture, uv);
        if (CopyPlain(*texture, src, dst, tint)) return;
        ApplyTint(texture, tint);
        SDL_RenderCopyF(renderer_, texture->sdl, &src, &dst);
        return;
    }
    // Untextured turned quads skip this and go to the triangles below.
    if (texture && CopyTurned(*texture, SourceRect(*texture, uv), c, tint)) return;
    // Mirrored or sheared (a tilted camera): two textured triangles.
    const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height},
                            {uv.x, uv.y + uv.height}};
    quad_.resize(4);
    // Triangles take uv as 0..1 fractions, unlike the copies above, which take whole texels from
    // SourceRect.
    for (int i = 0; i < 4; ++i) quad_[static_cast<std::size_t>(i)] = {c[i], tint, uvs[i]};
    DrawGeometry(texture, quad_, quadIndices_);
}

// Draws from a copy that already has the tint, trying the exact drawn size first. False means
// nothing was drawn and the caller must tint and copy itself.
bool SdlRenderDevice::CopyPlain(const Texture& texture, const SDL_Rect& src, const SDL_FRect& dst, Color tint) {
    if (!software_) return false;
    if (!copies_) copies_ = std::make_unique<TintedCopies>(renderer_);
    // The software renderer drops the fractions of a copy's size; the copy is made that big.
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    const SDL_Color color = ToSdl(tint);
    if (SDL_Texture* plain = copies_->Find(texture, src, color, w, h)) {
        // The target is cut to the copy's whole size, so no scaling takes place: a width of 100.7
        // is drawn as 100.
        const SDL_FRect at{dst.x, dst.y, static_cast<float>(w), static_cast<float>(h)};
        SDL_RenderCopyF(renderer_, plain, nullptr, &at);
        return true;
    }
    // A size that moves under a tint that holds (a panel scaling in): tinted once at the
    // picture's own size, then only scaled, which is still several times cheaper than both.
    SDL_Texture* tinted = copies_->Find(texture, src, color, src.w, src.h);
    if (!tinted) return false;
    SDL_RenderCopyF(renderer_, tinted, nullptr, &dst);
    return true;
}

bool SdlRenderDevice::CopyTurned(const Texture& texture, const SDL_Rect& src, const Vector2 c[4], Color tint) {
    if (!software_) return false;
    // The edges leaving the top-left corner. Their dot product divided by w * h is the cosine of
    // the corner, so the limit below accepts about 0.06 degrees off square.
    const Vector2 across = c[1] - c[0], down = c[3] - c[0];
    const float w = across.magnitude(), h = down.magnitude();
    // Under one pixel the whole-number size would be 0.
    if (w < 1 || h < 1) return false;
    // Square corners, turned clockwise on a y-down screen (not mirrored), and a closed quad.
    const bool turned = std::abs(Vector2::Dot(across, down)) < 1e-3f * w * h && across.x * down.y - across.y * down.x > 0 &&
                        std::abs(c[2].x - c[1].x - down.x) < 0.5f && std::abs(c[2].y - c[1].y - down.y) < 0.5f;
    if (!turned) return false;
    if (!copies_) copies_ = std::make_unique<TintedCopies>(renderer_);
    // The software renderer drops the fractions of a copy's size, as for CopyPlain.
    const int pw = static_cast<int>(w), ph = static_cast<int>(h);
    // SDL turns a copy about the middle of its target when no pivot is given, so the unturned
    // rectangle is laid around the quad's own centre.
    const Vector2 centre = (c[0] + c[2]) * 0.5f;
    const SDL_FRect dst{centre.x - static_cast<float>(pw) / 2, centre.y - static_cast<float>(ph) / 2,
                        static_cast<float>(pw), static_cast<float>(ph)};
    // The angle of the top edge: pointing straight down, (0, 10), it gives 90, which SDL takes as
    // clockwise.
    const double degrees = std::atan2(across.y, across.x) * 180 / 3.14159265358979;
    if (SDL_Texture* plain = copies_->Find(texture, src, ToSdl(tint), pw, ph))
        return SDL_RenderCopyExF(renderer_, plain, nullptr, &dst, degrees, nullptr, SDL_FLIP_NONE) == 0;
    // With no ready copy the texture itself is tinted and turned. If SDL refuses either copy,
    // false sends DrawQuad on to triangles.
    ApplyTint(&texture, tint);
    return SDL_RenderCopyExF(renderer_, texture.sdl, &src, &dst, degrees, nullptr, SDL_FLIP_NONE) == 0;
}

bool SdlRenderDevice::FillPlain(const SDL_FRect& dst, Color color) {
    if (!software_) return false;
    if (!copies_) copies_ = std::make_unique<TintedCopies>(renderer_);
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    const SDL_Color c = ToSdl(color);
    if (c.a == 255) {  // nothing to blend: a plain fill, with no copy to keep
        const SDL_FRect at{dst.x, dst.y, static_cast<float>(w), static_cast<float>(h)};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderFillRectF(renderer_, &at);
        return true;
    }
    // Copied strip by strip from one strip: unscaled copies all, for a tenth of the pixels kept.
    const int strip = std::min(h, kFillStripRows);
    SDL_Texture* solid = copies_->FindFill(c, w, strip);
    if (!solid) return false;
    SDL_SetTextureAlphaMod(solid, c.a);
    for (int y = 0; y < h; y += strip) {
        const int rows = std::min(strip, h - y);
        const SDL_Rect src{0, 0, w, rows};
        const SDL_FRect at{dst.x, dst.y + static_cast<float>(y), static_cast<float>(w), static_cast<float>(rows)};
        SDL_RenderCopyF(renderer_, solid, &src, &at);
    }
    return true;
}

void SdlRenderDevice::SetClip(const Rect* r) {
    if (!r) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Rounds to the nearest pixel, position and size separately: x 10.6 becomes 11 and width 99.4
    // becomes 99.
    const SDL_Rect clip{static_cast<int>(std::lround(r->x)), static_cast<int>(std::lround(r->y)),
                        static_cast<int>(std::lround(r->width)), static_cast<int>(std::lround(r->height))};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderDevice::Present() {
    if (copies_) copies_->EndFrame();
    resting_.EndFrame();
    const Uint64 drawn = SDL_GetPerformanceCounter();
    ShowFrame();
    MakePrepared(drawing_ ? drawn - drawStart_ : 0);
    emoji_->ForgetGlyphs();
    if (sprites_) sprites_->BeginFrame();
    if (texts_) texts_->BeginFrame();
    GiveBackFreed(drawing_ ? SDL_GetPerformanceCounter() - drawStart_ : 0);
    drawing_ = false;
}

std::size_t SdlRenderDevice::TextureBytes() const {
    return (sprites_ ? sprites_->bytes() : 0) + (texts_ ? texts_->bytes() : 0) + (copies_ ? copies_->bytes() : 0);
}

void SdlRenderDevice::GiveBackFreed(std::uint64_t frameTicks) {
    const std::size_t now = TextureBytes();
    mostTextureBytes_ = std::max(mostTextureBytes_, now);
    if (mostTextureBytes_ - now < kGiveBackBytes) return;
    // A long frame (a level's first) leaves it to the next.
    if (static_cast<double>(frameTicks) / static_cast<double>(SDL_GetPerformanceFrequency()) > kPreparedFrameSeconds) return;
    HeapPolicy::GiveBack();
    mostTextureBytes_ = now;
}

void SdlRenderDevice::ShowFrame() {
    if (!window_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    kept_ = keepNext_;
    keepNext_ = false;
    if (kept_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    int w = width_, h = height_;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != width_ || h != height_) {
        SetSize(w, h);
        DropFrameTexture();
    }
}

bool SdlRenderDevice::ReadPixels(std::vector<std::uint8_t>& rgba) {
    rgba.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (kept_) SDL_SetRenderTarget(renderer_, frame_);
    const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width_ * 4);
    if (kept_) SDL_SetRenderTarget(renderer_, target);
    if (read != 0) {
        Log::Error(std::string("cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlRenderDevice::SaveScreenshot(const std::string& pngPath) {
    std::vector<std::uint8_t> rgba;
    if (!ReadPixels(rgba)) return false;
    // A screen has no transparency; blending rounds the frame's alpha a little below opaque.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    // The surface borrows the bytes of rgba without copying them, so rgba must outlive it; being
    // declared first, it is destroyed last.
    SurfacePtr frame(SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width_, height_, 32, width_ * 4,
                                                        SDL_PIXELFORMAT_RGBA32));
    if (!frame || IMG_SavePNG(frame.get(), pngPath.c_str()) != 0) {
        Log::Error("cannot write the screenshot " + pngPath + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
