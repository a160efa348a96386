// The floor for start-up: a bare SDL program that does what the game's first frame needs
// and nothing else — dummy video, software renderer, the emoji font, 200 emoji sprites
// (20 glyphs, each squared and scaled once to the 43 px it is drawn at), one present.
// With a file argument it also writes the frame as PNG, as the game's --screenshot does,
// so both sides of the comparison can pay for the encoder.
// With --window it opens a window and its renderer as the game's window does instead.
// With --no-draw it stops once the renderer and the font are open: the floor for a start
// that has not drawn yet.
// With --frame FILE it draws, instead of its emoji, a frame the game drew (written by
// heaviest_frame): its pictures made into textures, then its copies, fills and triangles.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bare_frame.h"
#include "scaled_glyph.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kSprites = 200, kColumns = 10;
constexpr int kSide = 43, kPitch = 46;  // pixels: the game's 0.45-unit emoji at 96 pixels a unit
const char* const kEmoji[] = {"🐶", "🔒", "🐝", "🦴", "🔑", "🍯", "💡", "⭐", "🍎", "🚗",
                              "🐱", "🌙", "🔥", "🎁", "🍕", "⚽", "🎈", "🌵", "🐟", "👑"};

struct Args {
    bool windowed = false, draw = true;
    const char* png = nullptr;
    const char* frame = nullptr;
};

Args Parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0) a.windowed = true;
        else if (std::strcmp(argv[i], "--no-draw") == 0) a.draw = false;
        else if (std::strcmp(argv[i], "--frame") == 0 && i + 1 < argc) a.frame = argv[++i];
        else a.png = argv[i];
    }
    return a;
}

int Fail(const char* what) {
    std::fprintf(stderr, "bare_sdl_start: %s: %s\n", what, SDL_GetError());
    return 1;
}

// The same flags as the game's window, falling back to software the same way.
SDL_Renderer* OpenWindowRenderer(SDL_Window* window) {
    const Uint32 fast = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, fast);
    return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The frame's pictures as textures, each made as it is read; false (said on stderr) on a
// file that is not a whole frame.
bool LoadFrame(SDL_Renderer* renderer, const char* path, BareFrame& frame, std::vector<SDL_Texture*>& textures) {
    std::FILE* in = std::fopen(path, "rb");
    if (!in) {
        std::fprintf(stderr, "bare_sdl_start: cannot open %s\n", path);
        return false;
    }
    const char* error = nullptr;
    const bool loaded = frame.Load(in, [&](const BareFrame::Picture& p) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, p.w, p.h);
        if (!t || SDL_UpdateTexture(t, nullptr, p.rgba.data(), p.w * 4) != 0) {
            Fail("frame texture");
            return false;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        textures.push_back(t);
        return true;
    }, error);
    std::fclose(in);
    if (!loaded) std::fprintf(stderr, "bare_sdl_start: %s: %s\n", path, error);
    return loaded;
}

}  // namespace

int main(int argc, char** argv) {
    const Args args = Parse(argc, argv);
    const bool windowed = args.windowed;
    if (!windowed) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("SDL_Init");
    if (TTF_Init() != 0) return Fail("TTF_Init");
    SDL_Window* window = nullptr;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (windowed) {
        window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        renderer = window ? OpenWindowRenderer(window) : nullptr;
    } else {
        target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    }
    if (!renderer) return Fail("renderer");
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 109);
    if (!font) return Fail("emoji font");

    std::vector<SDL_Texture*> textures;
    BareFrame frame;
    if (args.frame && !LoadFrame(renderer, args.frame, frame, textures)) return 1;
    if (args.frame) frame.Replay(renderer, textures);  // presents
    for (const char* e : kEmoji) {
        if (!args.draw || args.frame) break;
        SDL_Texture* t = ScaledGlyph(renderer, font, e, kSide);
        if (!t) return Fail("glyph");
        textures.push_back(t);
    }

    if (args.draw && !args.frame) {
        SDL_SetRenderDrawColor(renderer, 253, 234, 216, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < kSprites; ++i) {
            const SDL_Rect dst{(kWidth - kColumns * kPitch) / 2 + i % kColumns * kPitch, 20 + i / kColumns * kPitch,
                               kSide, kSide};
            SDL_RenderCopy(renderer, textures[static_cast<std::size_t>(i) % textures.size()], nullptr, &dst);
        }
        SDL_RenderPresent(renderer);
    }
    if (target && args.png && IMG_SavePNG(target, args.png) != 0) return Fail("PNG");

    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    if (target) SDL_FreeSurface(target);
    if (window) SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
