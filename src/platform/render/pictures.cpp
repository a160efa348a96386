/*
 * Keeps a table from picture names to maker functions, with one mutex guarding every access to it.
 */
#include "platform/render/pictures.h"

#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

// Content registers its pictures from the threads that read them.
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::unordered_map<std::string, Pictures::Make>& Makers() {
    static std::unordered_map<std::string, Pictures::Make> makers;
    return makers;
}

}  // namespace

void Pictures::Register(const std::string& name, Make make) {
    const std::lock_guard<std::mutex> hold(Lock());
    Makers()[name] = std::move(make);
}

bool Pictures::Has(const std::string& name) {
    const std::lock_guard<std::mutex> hold(Lock());
    return Makers().count(name) > 0;
}

SurfacePtr Pictures::Render(const std::string& name) {
    Make make;
    {
        const std::lock_guard<std::mutex> hold(Lock());
        const auto it = Makers().find(name);
        if (it == Makers().end()) return nullptr;
        // The maker is copied so that it runs after the lock is released: it may itself call
        // Register or Has without deadlocking, and replacing the entry meanwhile does not destroy
        // the function being run.
        make = it->second;
    }
    return make ? make() : nullptr;
}

}  // namespace engine
