#pragma once
// A piece of behaviour or data attached to a GameObject. The engine drives the lifecycle:
// Awake (on creation when active, else at first activation) → OnEnable → Start (once, before
// the first Update) → FixedUpdate/Update/LateUpdate each frame → OnDisable → OnDestroy.
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    // A disabled component gets no Update/Start and no OnEnable; Awake still runs.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // A deep copy of this component's values for Instantiate; the copy is not attached yet.
    // Its ObjectRefs into the copied hierarchy are pointed at the copy afterwards (CloneMap).
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Type name for dumps and tools.
    virtual const char* TypeName() const = 0;

    // Whether the class has a Start, FixedUpdate, Update or LateUpdate of its own; the frame
    // loop passes over components with none (most of a scene: transforms, renderers).
    virtual bool HasFrameHooks() const { return true; }

    // Lifecycle hooks, overridden by behaviours.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Lifecycle;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;     // told of its destruction; it runs nothing more
    std::uint32_t reconciledIn_ = 0;  // the last reconcile pass that met it
};

// Gives a component its Clone and TypeName from its own copy constructor and name.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    bool HasFrameHooks() const override {
        // A hook the class does not override is still Component's own.
        using Hook = void (Component::*)();
        return !(std::is_same_v<decltype(&Derived::Start), Hook> && std::is_same_v<decltype(&Derived::FixedUpdate), Hook> &&
                 std::is_same_v<decltype(&Derived::Update), Hook> && std::is_same_v<decltype(&Derived::LateUpdate), Hook>);
    }
};

#define ENGINE_COMPONENT(Type) \
    const char* TypeName() const override { return #Type; }

}  // namespace engine
