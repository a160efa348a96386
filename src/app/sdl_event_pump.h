#pragma once
// Turns the window's SDL events into engine input: the left mouse button is finger 0,
// window pixels (top-left) become screen pixels (bottom-left, drawable size), keys go by
// lower-case name with Escape (and Android's back) as "escape", and a resize sets the
// screen size.
struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace smile {

class SdlEventPump {
public:
    SdlEventPump(SDL_Window* window, SDL_Renderer* renderer);
    // Handles every pending event; false once the window was closed.
    bool Pump();
    // Drawable pixels per window pixel.
    float pixelRatio() const { return pixelRatio_; }

private:
    void Handle(const SDL_Event& e);
    void UpdateSize();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    float pixelRatio_ = 1;
    bool mouseDown_ = false;
    bool open_ = true;
};

}  // namespace smile
