#pragma once
// What one Instantiate copied: pairs of (original → copy) handles, and every ObjectRef made
// while the copy was being made. Afterwards each of those references that names an object of
// the original hierarchy is pointed at that object's copy, wherever it lives: a field, a
// container, a handler's captured values. So no component needs code of its own for it.
//
// Only one map collects at a time (the innermost); it collects from its construction until
// RemapCollected.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/object.h"

namespace engine {

class GameObject;

class CloneMap {
public:
    explicit CloneMap(const GameObject& original);
    ~CloneMap();
    CloneMap(const CloneMap&) = delete;
    CloneMap& operator=(const CloneMap&) = delete;

    // The map collecting references now, or null outside a copy.
    static CloneMap* collecting() { return collecting_; }

    void Add(const Object& original, const Object& copy);
    // Is `h` an object (or a component of an object) of the hierarchy being copied?
    bool InOriginal(ObjectHandle h) const;
    // Called by ObjectRef as it is made and destroyed during the copy.
    void Collect(ObjectHandle& ref) { collected_.insert(&ref); }
    void Forget(ObjectHandle& ref) { collected_.erase(&ref); }
    // Points the collected references at the copies and stops collecting.
    void RemapCollected();

private:
    static std::uint64_t Key(ObjectHandle h) { return (std::uint64_t{h.generation} << 32) | h.index; }
    void Stop();

    static inline thread_local CloneMap* collecting_ = nullptr;
    const GameObject& original_;
    CloneMap* outer_;
    bool stopped_ = false;
    std::unordered_map<std::uint64_t, ObjectHandle> copies_;
    std::unordered_set<ObjectHandle*> collected_;
};

}  // namespace engine
