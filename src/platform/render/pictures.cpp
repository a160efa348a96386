/*
 * Looks up makers by name in one process-wide table; Render runs the maker on each call and keeps
 * no pixels, so reusing a result is up to the caller.
 */
#include "platform/render/pictures.h"

#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<std::string, Pictures::Make>& Makers() {
    static std::unordered_map<std::string, Pictures::Make> makers;
    return makers;
}

}  // namespace

void Pictures::Register(const std::string& name, Make make) { Makers()[name] = std::move(make); }

bool Pictures::Has(const std::string& name) { return Makers().count(name) > 0; }

SurfacePtr Pictures::Render(const std::string& name) {
    const auto it = Makers().find(name);
    // Calling an empty std::function would throw, so a name registered with one counts as having
    // no picture.
    return it == Makers().end() || !it->second ? nullptr : it->second();
}

}  // namespace engine
