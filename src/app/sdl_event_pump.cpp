/*
 * Drains the SDL queue on each Pump call and passes the events on to Input and Application. Two
 * flags last between calls: open_, which a quit event clears, and mouseDown_, which lets a release
 * through only after a press that was not cancelled.
 */
#include "app/sdl_event_pump.h"

#include <SDL.h>

#include <cctype>
#include <string>

#include "platform/input/input.h"
#include "platform/render/render_device.h"
#include "platform/render/screen.h"
#include "platform/services/application.h"

namespace smile {

using namespace engine;

namespace {

std::string KeyName(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return "escape";
    std::string name = SDL_GetKeyName(key);
    // The cast to unsigned char is needed because tolower is undefined for negative char values,
    // which non-ASCII key names can hold.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

bool SdlEventPump::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    return open_;
}

void SdlEventPump::Handle(const SDL_Event& e) {
    // With a scale of 2, window point (100, 50) becomes pixel (200, 100) from the top left before
    // the y axis is flipped.
    const float scale = device_.pixelsPerPoint();
    auto toScreen = [scale](int x, int y) {
        return Screen::FromTopLeft(Vector2{static_cast<float>(x), static_cast<float>(y)} * scale);
    };
    switch (e.type) {
        case SDL_QUIT:
            open_ = false;
            break;
        case SDL_WINDOWEVENT:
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
            // A release after a focus loss is dropped, since the press it belongs to was already
            // cancelled.
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                Input::PointerUp(0, toScreen(e.button.x, e.button.y));
            }
            break;
        case SDL_KEYDOWN:
            // Repeats from a held key are skipped, so one physical press gives one KeyDown.
            if (!e.key.repeat) Input::KeyDown(KeyName(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            Input::KeyUp(KeyName(e.key.keysym.sym));
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Application::onApplicationPause.Invoke(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Application::onApplicationPause.Invoke(false);
            break;
        default:
            break;
    }
}

}  // namespace smile
