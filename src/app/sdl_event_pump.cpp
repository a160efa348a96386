#include "app/sdl_event_pump.h"

#include <SDL.h>

#include <cctype>
#include <string>

#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace smile {

using namespace engine;

namespace {

std::string KeyName(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return "escape";
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

SdlEventPump::SdlEventPump(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
    UpdateSize();
}

bool SdlEventPump::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    return open_;
}

void SdlEventPump::UpdateSize() {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetRendererOutputSize(renderer_, &dw, &dh);
    if (w <= 0 || dw <= 0) return;
    pixelRatio_ = static_cast<float>(dw) / static_cast<float>(w);
    if (dw != Screen::width() || dh != Screen::height()) Screen::SetSize(dw, dh);
}

void SdlEventPump::Handle(const SDL_Event& e) {
    auto toScreen = [this](int x, int y) {
        return Screen::FromTopLeft(Vector2{static_cast<float>(x), static_cast<float>(y)} * pixelRatio_);
    };
    switch (e.type) {
        case SDL_QUIT:
            open_ = false;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown_) {
                // The press will never see its release: cancel it rather than click.
                mouseDown_ = false;
                Input::PointerCancel(0);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                mouseDown_ = true;
                Input::PointerDown(0, toScreen(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Hover moves only the mouse position; a held button drags finger 0.
            Input::PointerMove(0, toScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                Input::PointerUp(0, toScreen(e.button.x, e.button.y));
            }
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) Input::KeyDown(KeyName(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            Input::KeyUp(KeyName(e.key.keysym.sym));
            break;
        default:
            break;
    }
}

}  // namespace smile
