/*
 * Measures each drawn frame by the texture bytes it would hold and keeps the largest one as a
 * self-contained copy. Only a frame heavier than the one kept pays for the costly part: its
 * textures are looked up, tinted copies made, and their pixels read back through the renderer.
 * Saving then needs only the stored frame and pictures, not the renderer.
 */
#include "heaviest_frame.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "draw_recorder.h"

namespace {

SDL_Point SizeOf(SDL_Texture* t) {
    SDL_Point s{0, 0};
    if (t) SDL_QueryTexture(t, nullptr, nullptr, &s.x, &s.y);
    return s;
}

// The texture's own pixels, copied unblended into a target of its size and read from there
// (a static texture cannot be locked); the renderer's target and the texture's modes are
// put back, since the game goes on drawing.
bool ReadBack(SDL_Renderer* renderer, SDL_Texture* texture, BareFrame::Picture& picture) {
    const SDL_Point size = SizeOf(texture);
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!target) return false;
    SDL_Texture* was = SDL_GetRenderTarget(renderer);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    picture.w = size.x;
    picture.h = size.y;
    // Four bytes a pixel, rows packed: 100 by 50 takes 20,000 bytes, 400 to a row.
    picture.rgba.resize(static_cast<std::size_t>(size.x) * size.y * 4);
    const bool read = SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0 &&
                      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), size.x * 4) == 0;
    // Reached whether or not the copy and the read succeeded, so a failure also leaves the
    // renderer as it was.
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetRenderTarget(renderer, was);
    SDL_DestroyTexture(target);
    return read;
}

}  // namespace

void HeaviestFrame::Weigh(const BareFrame& frame) {
    ++frames_;
    const std::size_t bytes = frame.HeldBytes([&](int i) { return SizeOf(recorder_.LiveTexture(i)); });
    // A tie keeps the earlier frame: weights 5, 8, 8 leave frame 2. When Keep fails, the old
    // weight stands, so a later frame need only beat that.
    if (bytes <= bytes_ || !Keep(frame)) return;
    bytes_ = bytes;
    frameNumber_ = frames_;
}

bool HeaviestFrame::Keep(BareFrame frame) {
    std::vector<SDL_Texture*> textures;
    for (const int recorded : frame.Compact()) {
        textures.push_back(recorder_.LiveTexture(recorded));
        if (!textures.back()) return false;
    }
    // Entries from here on are the copies Pretint adds, which are destroyed below even after a
    // failed read; those before belong to the device.
    const std::size_t live = textures.size();
    BareFrame::Pretinted made;
    frame.Pretint(recorder_.sdl(), textures, made, BareFrame::Fills::Kept);
    std::vector<BareFrame::Picture> pictures;
    bool read = true;
    for (const int used : frame.Compact())
        read = read && ReadBack(recorder_.sdl(), textures[static_cast<std::size_t>(used)], pictures.emplace_back());
    for (std::size_t i = live; i < textures.size(); ++i) SDL_DestroyTexture(textures[i]);
    if (!read) return false;
    // Replaced only once every picture is read, so a failure leaves the previous heaviest frame
    // whole.
    heaviest_ = std::move(frame);
    pictures_ = std::move(pictures);
    return true;
}

bool HeaviestFrame::Save(const std::string& path) const {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(path.c_str(), "wb"), &std::fclose);
    // Flushed here because the closing deleter's result is dropped, and a late write error would
    // go unnoticed.
    if (!out || !heaviest_.Save(out.get(), pictures_) || std::fflush(out.get()) != 0) {
        std::fprintf(stderr, "heaviest_frame: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}
