#pragma once
// A node of the scene: a name, a tag, an active flag, ordered children it owns, and components.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/clone_map.h"
#include "platform/core/component.h"
#include "platform/core/component_cast.h"
#include "platform/core/object_ref.h"
#include "platform/core/transform.h"

namespace engine {

class World;

class GameObject : public Object {
public:
    // Creates an active object under `parent` (or as a scene root) in the current world.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";

    Transform* transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    bool CompareTag(const std::string& t) const { return tag == t; }
    // True from Destroy until the end of the frame, when it goes.
    bool isDestroying() const { return destroying_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>::From(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>::From(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    GameObject* FindChild(const std::string& childName) const;  // direct child
    GameObject* Find(const std::string& path) const;             // "a/b/c" below this object
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    // "Root/child/grandchild" from the scene root.
    std::string path() const;

    // Deep copy of the hierarchy with its components, named "<name>(Clone)", keeping
    // the original's active state. Awake/OnEnable of an active copy run during the call.
    // Every ObjectRef of the copy that named an object of the original names its copy; event
    // handlers go along only when they belong to an object of the original (bound to its copy).
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    template <class T>
    static T* Instantiate(const T& componentOnOriginal, GameObject* parent = nullptr);
    // Destroy a game object (with its children) or a component at the end of the frame,
    // or after `delay` seconds of game time.
    static void Destroy(Object* target, float delay = 0);

    ~GameObject() override;

private:
    friend class World;
    friend class Lifecycle;
    friend class Transform;
    explicit GameObject(std::string objectName);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>::From(c.get())) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren(out, includeInactive);
    }
    std::unique_ptr<GameObject> Detach();
    static std::unique_ptr<GameObject> CloneTree(const GameObject& original, CloneMap& map);

    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    World* world_ = nullptr;
    bool activeSelf_ = true;
    bool destroying_ = false;
    std::uint32_t reconciledIn_ = 0;  // the last reconcile pass that met it
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T>
T* GameObject::Instantiate(const T& componentOnOriginal, GameObject* parent) {
    const GameObject* original = componentOnOriginal.gameObject();
    const auto& comps = original->components();
    std::size_t index = 0;
    while (index < comps.size() && comps[index].get() != &componentOnOriginal) ++index;
    GameObject* copy = Instantiate(*original, parent);
    return static_cast<T*>(copy->components()[index].get());
}

}  // namespace engine
