#pragma once
// A plain pool of copies of one component's object. An element is free while its object is
// inactive in the hierarchy; the pool never destroys what it made.
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace smile {
using namespace engine;

template <class T>
class PoolMono {
public:
    PoolMono(T* prefab, int count) : PoolMono(prefab, count, nullptr) {}
    PoolMono(T* prefab, int count, Transform* container) : template_(prefab), container_(container) {
        CreatePool(count);
    }

    T* Template() const { return template_.get(); }
    Transform* Container() const { return container_.get(); }
    bool AutoExpand() const { return autoExpand_; }
    void SetAutoExpand(bool value) { autoExpand_ = value; }

    void CreatePool(int count) {
        _pool.clear();
        for (int i = 0; i < count; ++i) CreateObject(false);
    }

    T* CreateObject(bool isActiveByDefault) {
        GameObject* parent = container_ ? container_->gameObject() : nullptr;
        T* element = GameObject::Instantiate(*template_, parent);
        element->gameObject()->SetActive(isActiveByDefault);
        _pool.push_back(element);
        return element;
    }

    // The first free element in creation order; it stays inactive.
    bool HasFreeElement(T*& element) const {
        for (const ObjectRef<T>& e : _pool)
            if (e && !e->gameObject()->activeInHierarchy()) {
                element = e.get();
                return true;
            }
        element = nullptr;
        return false;
    }

    // A free element (grown when allowed), inactive; null with an error line when the
    // pool is exhausted, so the caller stops instead of the frame dying.
    T* GetFreeElement() {
        T* element = nullptr;
        if (HasFreeElement(element)) return element;
        if (autoExpand_) return CreateObject(false);
        Log::Error(std::string("There is no free elements in pool of type ") + template_->TypeName());
        return nullptr;
    }

    std::vector<ObjectRef<T>> _pool;

private:
    ObjectRef<T> template_;
    ObjectRef<Transform> container_;
    bool autoExpand_ = false;
};

}  // namespace smile
