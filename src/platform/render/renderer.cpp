/*
 * Keeps one process-wide list of layer names and turns a name into its position there, the first
 * key of the draw order. A hook given to Statics::OnReset puts the default list back.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <vector>

#include "platform/core/statics.h"
#include "platform/core/transform.h"

namespace engine {

namespace {

const std::initializer_list<const char*> kDefaultLayers = {"Background", "Default", "Field", "Lines",
                                                           "Emoji",      "Pencil",  "Effects", "UI"};

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers(kDefaultLayers.begin(), kDefaultLayers.end());
    return layers;
}

[[maybe_unused]] const bool kResetOnLaunch = Statics::OnReset([] { Renderer::SetSortingLayers(kDefaultLayers); });

// A linear search; of duplicate names the first wins.
int Find(const std::string& name) {
    const auto& layers = Layers();
    const auto it = std::find(layers.begin(), layers.end(), name);
    return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

}  // namespace

// With the default list "Emoji" gives 4 and an unknown name gives 1, the place of "Default"; a
// list without "Default" sends unknown names to 0, the rearmost layer.
int Renderer::SortingLayerIndex(const std::string& layerName) {
    const int index = Find(layerName);
    if (index >= 0) return index;
    const int fallback = Find("Default");
    return fallback >= 0 ? fallback : 0;
}

void Renderer::SetSortingLayers(std::initializer_list<const char*> names) {
    Layers().assign(names.begin(), names.end());
}

Vector3 Renderer::boundsCenter() const { return transform()->position(); }

}  // namespace engine
