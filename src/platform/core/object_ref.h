#pragma once
// A non-owning reference to a scene object or component that reads empty after destruction.
#include <cassert>
#include <cstddef>
#include <type_traits>

#include "platform/core/clone_map.h"
#include "platform/core/object.h"

namespace engine {

// While Instantiate copies a hierarchy every ObjectRef made is known to its CloneMap, which
// then points it at the copy of what it names.
template <class T>
class ObjectRef {
public:
    ObjectRef() { Collect(); }
    ObjectRef(std::nullptr_t) { Collect(); }
    ObjectRef(T* object) : handle_(object ? object->handle() : ObjectHandle{}) { Collect(); }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    ObjectRef(const ObjectRef<U>& other) : handle_(other.handle()) {
        Collect();
    }
    ObjectRef(const ObjectRef& other) : handle_(other.handle_) { Collect(); }
    ObjectRef(ObjectRef&& other) noexcept : handle_(other.handle_) { Collect(); }
    ObjectRef& operator=(const ObjectRef&) = default;
    ObjectRef& operator=(ObjectRef&&) noexcept = default;
    ~ObjectRef() {
        if (CloneMap* map = CloneMap::collecting()) map->Forget(handle_);
    }

    // Null when the object is gone. The handle was made from a T, so the downcast is exact.
    T* get() const { return static_cast<T*>(Object::Resolve(handle_)); }
    T* operator->() const {
        T* p = get();
        assert(p && "ObjectRef used after its object was destroyed; test it first");
        return p;
    }
    T& operator*() const { return *operator->(); }
    operator T*() const { return get(); }

    ObjectHandle handle() const { return handle_; }
    bool operator==(const ObjectRef& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { handle_ = {}; }

private:
    void Collect() {
        if (CloneMap* map = CloneMap::collecting()) map->Collect(handle_);
    }
    ObjectHandle handle_;
};

}  // namespace engine
