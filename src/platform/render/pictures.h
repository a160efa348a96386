#pragma once
// Pictures that content makes at load (drawings split into regions, …), by name. A picture
// is registered as a maker of its pixels, not as pixels: the device calls it once, when the
// picture is first drawn, so pictures that are never shown cost no memory.
#include <functional>
#include <string>

#include "platform/render/surface_ops.h"

namespace engine {

class Pictures {
public:
    using Make = std::function<SurfacePtr()>;

    // Replaces a picture of the same name.
    static void Register(const std::string& name, Make make);
    static bool Has(const std::string& name);
    // The picture's RGBA pixels; null when no picture has that name or it cannot be made.
    static SurfacePtr Render(const std::string& name);
};

}  // namespace engine
