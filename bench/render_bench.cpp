// Frame cost of drawing to the headless software renderer at 540×960: our engine (world
// update + render system + UI) against a bare SDL program drawing the same emoji, each
// glyph scaled once to its drawn size.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/time/time.h"
#include "scaled_glyph.h"

using namespace engine;

namespace {

constexpr int kWidth = 540, kHeight = 960;
// 200 sprites in 10 columns make 20 rows, a grid 5 units wide and 10 tall that fits the camera's
// view.
constexpr int kSprites = 200, kColumns = 10;
constexpr float kCell = 0.5f;  // world units; the camera shows 5.6 × 10
const char* const kEmoji[] = {"🐶", "🔒", "🐝", "🦴", "🔑", "🍯", "💡", "⭐", "🍎", "🚗",
                              "🐱", "🌙", "🔥", "🎁", "🍕", "⚽", "🎈", "🌵", "🐟", "👑"};
constexpr int kEmojiKinds = sizeof(kEmoji) / sizeof(kEmoji[0]);

// Centres the columns on x = 0: column 0 lands at -2.25 and column 9 at 2.25.
float ColumnX(int i) { return (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.f) * kCell; }
// Integer division picks the row; row 0 is at the top, y = 4.75, and row 19 at -4.75.
float RowY(int i) { return (static_cast<float>(kSprites / kColumns - 1) / 2.f - static_cast<float>(i / kColumns)) * kCell; }

// Turns its object slowly, so sprites take the rotated path.
class Spin : public ComponentOf<Spin, Behaviour> {
public:
    ENGINE_COMPONENT(Spin)
    void Update() override {
        // At 1/60 s a frame this is 1.5 degrees, the same step the bare SDL loop adds to its
        // angle.
        transform()->SetLocalEulerAngles({0, 0, transform()->localEulerAngles().z + 90 * Time::deltaTime()});
    }
};

void BuildScene(bool spinning, bool withText, bool withLines) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetLocalPosition({0, 0, -10});
    // The same colour the bare SDL program clears to.
    cam->AddComponent<Camera>()->backgroundColor = Color::FromBytes(253, 234, 216);
    for (int i = 0; i < kSprites; ++i) {
        GameObject* go = GameObject::Create("emoji");
        go->transform()->SetLocalPosition({ColumnX(i), RowY(i), 0});
        auto* r = go->AddComponent<SpriteRenderer>();
        // 0.45 units at 96 pixels per unit is 43.2 pixels, the side the bare program computes as
        // well.
        r->sprite = Sprite::Emoji(kEmoji[i % kEmojiKinds], kCell * 0.9f);
        r->sortingLayerName = "Emoji";
        if (spinning) go->AddComponent<Spin>();
    }
    // Ten lines one unit apart, from y = -4.5 to 4.5, or none when lines are off.
    for (int i = 0; i < (withLines ? 10 : 0); ++i) {
        auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
        const float y = -4.5f + static_cast<float>(i);
        // Five points make a zigzag with peaks 0.4 above the baseline at x = -1 and x = 1.
        line->SetPositions({{-2.5f, y, 0}, {-1, y + 0.4f, 0}, {0, y, 0}, {1, y + 0.4f, 0}, {2.5f, y, 0}});
        line->startWidth = line->endWidth = 0.15f;
        // Alpha 200 keeps the lines translucent, so they have to be blended with what lies
        // beneath.
        line->SetColor(Color::FromBytes(90, 110, 245, 200));
        line->sortingLayerName = "Lines";
    }
    if (!withText) return;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 20; ++i) {
        GameObject* go = GameObject::Create("label", canvas);
        // Labels run from y = 900 down to -810; a step of 90 with a height of 80 leaves gaps of
        // 10.
        go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {900, 80}, {0, 900 - 90.f * static_cast<float>(i)});
        auto* text = go->AddComponent<Text>();
        // The number changes with each label, so no two strings are alike, and each mixes plain
        // text with an emoji.
        text->text = "Level " + std::to_string(i + 1) + " ⭐ " + std::to_string(120 + i);
        text->color = Color::FromBytes(50, 50, 80);
    }
}

// Args: spinning sprites (0/1), 20 UI texts (0/1), 10 lines (0/1).
void BM_EngineFrame(benchmark::State& state) {
    auto device = RenderDevice::CreateHeadless(kWidth, kHeight);
    World world;
    BuildScene(state.range(0) != 0, state.range(1) != 0, state.range(2) != 0);
    RenderSystem system;
    for (int i = 0; i < 3; ++i) {  // fill the texture caches
        world.Step(1 / 60.f);
        system.RenderFrame(*device, world);
    }
    for (auto _ : state) {
        world.Step(1 / 60.f);
        system.RenderFrame(*device, world);
    }
    // Removes the scene's objects while the render system and device still exist; as locals, the
    // system would otherwise be destroyed before the world.
    world.Clear();
}
// Runs all eight combinations; the order of the lists and names must match range(0) to range(2)
// above.
BENCHMARK(BM_EngineFrame)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->ArgNames({"spin", "text", "lines"})
    ->Unit(benchmark::kMillisecond);

// The same 200 emoji with plain SDL calls: the floor our layer is measured against. Each
// glyph is scaled once to the size it is drawn at, as a careful SDL program would; turning,
// the same small texture is drawn rotated.
void BM_BareSdlFrame(benchmark::State& state) {
    const bool spinning = state.range(0) != 0;
    TTF_Init();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 109);
    // 960 pixels over the camera's 10 units gives 96 pixels per unit.
    const float pixelsPerUnit = kHeight / 10.f, side = kCell * 0.9f * pixelsPerUnit;
    const int pixels = static_cast<int>(side);  // the software renderer drops the fraction too
    std::vector<SDL_Texture*> textures;
    // Scaled before the timed loop. A missing glyph still pushes its null, so indexes stay aligned
    // with kEmoji.
    for (const char* e : kEmoji) textures.push_back(ScaledGlyph(renderer, font, e, pixels));
    double angle = 0;
    for (auto _ : state) {
        // Needed before the clear: ScaledGlyph leaves the renderer's draw colour fully
        // transparent.
        SDL_SetRenderDrawColor(renderer, 253, 234, 216, 255);
        SDL_RenderClear(renderer);
        angle += spinning ? 1.5 : 0;
        for (int i = 0; i < kSprites; ++i) {
            // World y points up and SDL's down, hence the minus. Sprite 0, at (-2.25, 4.75), gets
            // its corner at (32.4, 2.4).
            const SDL_FRect dst{kWidth / 2.f + ColumnX(i) * pixelsPerUnit - side / 2,
                                kHeight / 2.f - RowY(i) * pixelsPerUnit - side / 2, static_cast<float>(pixels),
                                static_cast<float>(pixels)};
            SDL_Texture* t = textures[static_cast<std::size_t>(i % kEmojiKinds)];
            // A null centre turns the glyph about the middle of its rectangle; still sprites take
            // the plain copy, without the rotation path.
            if (spinning) SDL_RenderCopyExF(renderer, t, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
            else SDL_RenderCopyF(renderer, t, nullptr, &dst);
        }
        // SDL may queue draw calls until present, so this belongs inside the timed loop.
        SDL_RenderPresent(renderer);
    }
    // Textures go before their renderer, and the renderer before the surface it draws into.
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    TTF_Quit();
}
// The counterpart of the engine runs with text and lines off.
BENCHMARK(BM_BareSdlFrame)->Arg(0)->Arg(1)->ArgName("spin")->Unit(benchmark::kMillisecond);

}  // namespace
