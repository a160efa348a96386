#pragma once
// Base of everything in the scene that can be referred to: game objects and components.
// Each object gets a generational handle at birth; ObjectRef resolves it and reads empty
// once the object is gone, so nothing in the game ever holds a dangling pointer.
#include <cstdint>
#include <vector>

namespace engine {

struct ObjectHandle {
    std::uint32_t index = 0;       // 0 is the null handle
    std::uint32_t generation = 0;
    constexpr bool operator==(const ObjectHandle&) const = default;
    constexpr explicit operator bool() const { return index != 0; }
};

class Object {
public:
    Object();
    Object(const Object&);             // a copy is a new object with a handle of its own
    Object& operator=(const Object&);  // keeps this object's handle
    virtual ~Object();

    ObjectHandle handle() const { return handle_; }
    // Unique for the life of the process (index and generation together).
    std::uint64_t GetInstanceID() const { return (std::uint64_t{handle_.generation} << 32) | handle_.index; }

    // The live object behind a handle, or null once it has been destroyed.
    static Object* Resolve(ObjectHandle h);
    static std::size_t LiveCount();

private:
    ObjectHandle handle_;
};

}  // namespace engine
