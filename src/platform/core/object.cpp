#include "platform/core/object.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// The registry lives for the whole process; slots are reused with a new generation.
struct Registry {
    // Room for the game's scene from the start (some 11 000 objects and components): grown
    // by doubling, the list was copied a dozen times during the build and each old copy
    // faulted in for nothing. Pages of the room left unused are never touched.
    static constexpr std::size_t kRoom = 16384;
    Registry() {
        slots.reserve(kRoom);
        slots.emplace_back();  // slot 0 is the null handle
    }
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeList;
    std::size_t live = 0;

    ObjectHandle Add(Object* o) {
        std::uint32_t index;
        if (!freeList.empty()) {
            index = freeList.back();
            freeList.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.push_back({});
        }
        slots[index].object = o;
        ++live;
        return {index, slots[index].generation};
    }

    void Remove(ObjectHandle h) {
        Slot& s = slots[h.index];
        s.object = nullptr;
        // Makes old handles stale before the slot is reused: after {3, 1} is removed, the next
        // object placed there gets {3, 2}, and {3, 1} no longer matches.
        ++s.generation;
        freeList.push_back(h.index);
        --live;
    }
};

Registry& registry() {
    // Built on first use, so objects constructed during static initialisation can register too.
    static Registry r;
    return r;
}

}  // namespace

Object::Object() : handle_(registry().Add(this)) {}
Object::Object(const Object&) : handle_(registry().Add(this)) {}
Object& Object::operator=(const Object&) { return *this; }
Object::~Object() { registry().Remove(handle_); }

Object* Object::Resolve(ObjectHandle h) {
    auto& r = registry();
    if (h.index == 0 || h.index >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[h.index];
    return s.generation == h.generation ? s.object : nullptr;
}

std::size_t Object::LiveCount() { return registry().live; }

}  // namespace engine
