#pragma once
// Turns the window's SDL events into engine input: the left mouse button is finger 0,
// window points (top-left) become screen pixels (bottom-left, drawable size, so high-DPI
// screens scale), keys go by lower-case name with Escape (and Android's back) as "escape".
// The device follows window resizes itself and sets the screen size.
union SDL_Event;

namespace engine {
class RenderDevice;
}

namespace smile {

class SdlEventPump {
public:
    explicit SdlEventPump(engine::RenderDevice& device) : device_(device) {}
    // Handles every pending event; false once the window was closed.
    bool Pump();

private:
    void Handle(const SDL_Event& e);

    engine::RenderDevice& device_;
    bool mouseDown_ = false;
    bool open_ = true;
};

}  // namespace smile
