/*
 * Keeps the scene tree, in which a parent's child list, or the world's root list for an object
 * without a parent, owns each placed node. Moving a node takes it out of one list with Detach and
 * hands it to World::Adopt for the next. Changes to the active flag or the components are noted
 * with World first and then reconciled by Lifecycle, so callbacks can run before the call returns.
 * Instantiate builds a detached copy, remaps its references and only then has the world adopt it,
 * while Destroy just queues its target.
 */
#include "platform/core/game_object.h"

#include <algorithm>
#include <cassert>

#include "platform/core/lifecycle.h"
#include "platform/core/world.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {
    // Room for the transform and two more in the allocator's smallest block: most objects
    // have no more, and growing the list one by one cost a start thousands of allocations.
    components_.reserve(3);
    // Added by hand rather than through Attach, which reconciles and so needs world_, still null
    // here.
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then components, so nothing outlives what it belongs to.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    World& w = parent ? *parent->world_ : World::Current();
    return w.Adopt(std::unique_ptr<GameObject>(new GameObject(name)), parent);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    World::NoteStructureChange();
    // Under an inactive parent this wakes nothing, as activeInHierarchy stays false.
    Lifecycle::Reconcile(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    assert(component && !component->gameObject_ && "component already belongs to an object");
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    World::NoteStructureChange();
    // Comes last because Awake and OnEnable may run here and must find the component already
    // attached and listed.
    Lifecycle::Reconcile(*raw);
    return raw;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* at = this;
    std::size_t start = 0;
    // For "a/b" the first turn looks up "a" and sets start to 2, the second looks up "b" and
    // stops. An empty part, as in "a/" or an empty path, is looked up as a child with an empty
    // name.
    while (at && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        at = at->FindChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(at);
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    const int from = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == index) return;
    auto self = std::move(list[static_cast<std::size_t>(from)]);
    // The index counts places after the removal: moving A to 2 in A B C D leaves B C D, then gives
    // B C A D.
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
    World::NoteStructureChange();
}

// The caller owns the result and must place it again; world_ is kept, which SetParent relies on.
// No callbacks run here.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    const int i = GetSiblingIndex();
    assert(i >= 0);
    auto self = std::move(list[static_cast<std::size_t>(i)]);
    list.erase(list.begin() + i);
    parent_ = nullptr;
    World::NoteStructureChange();
    return self;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (GameObject* g = newParent; g; g = g->parent_)
        assert(g != this && "cannot parent an object under itself");
    // Read before Detach, since world values depend on the old parent chain.
    const Vector3 worldPos = transform_->position();
    const Vector3 worldScale = transform_->lossyScale();
    const Vector3 worldEuler = transform_->eulerAngles();
    auto self = Detach();
    world_->Adopt(std::move(self), newParent);
    if (worldPositionStays) {
        transform_->SetPosition(worldPos);
        transform_->SetEulerAngles(worldEuler);
        const Vector3 ps = newParent ? newParent->transform_->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 becomes a local 3; on an axis where the
        // parent's scale is 0, the world value is kept as the local one.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_->SetLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
    }
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name : name; }

// Links are set directly, without Attach or Adopt, so no callback sees a half-made copy. Each
// original is paired with its copy in the map for the later remap.
std::unique_ptr<GameObject> GameObject::CloneTree(const GameObject& original, CloneMap& map) {
    auto copy = std::unique_ptr<GameObject>(new GameObject(original.name));
    copy->tag = original.tag;
    copy->activeSelf_ = original.activeSelf_;
    map.Add(original, *copy);
    // Component 0 is the transform, made by the constructor.
    copy->transform_->SetLocalPosition(original.transform_->localPosition());
    copy->transform_->SetLocalEulerAngles(original.transform_->localEulerAngles());
    copy->transform_->SetLocalScale(original.transform_->localScale());
    map.Add(*original.transform_, *copy->transform_);
    for (std::size_t i = 1; i < original.components_.size(); ++i) {
        auto c = original.components_[i]->Clone();
        c->gameObject_ = copy.get();
        map.Add(*original.components_[i], *c);
        copy->components_.push_back(std::move(c));
    }
    for (auto& child : original.children_) {
        auto c = CloneTree(*child, map);
        c->parent_ = copy.get();
        copy->children_.push_back(std::move(c));
    }
    return copy;
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    std::unique_ptr<GameObject> copy;
    {
        CloneMap map(original);
        copy = CloneTree(original, map);
        // Must come before the copy is adopted, or its callbacks could still reach the original's
        // objects through its references.
        map.RemapCollected();
    }
    copy->name = original.name + "(Clone)";
    GameObject* raw = copy.get();
    {
        // While the scope is open, reconciling is deferred, so Awake doesn't run before the local
        // position is set.
        World::BuildScope scope(parent ? *parent->world_ : *original.world_);
        (parent ? *parent->world_ : *original.world_).Adopt(std::move(copy), parent);
        raw->transform_->SetLocalPosition(original.transform_->localPosition());
    }
    return raw;
}

void GameObject::Destroy(Object* target, float delay) {
    if (!target) return;
    World& w = World::Current();
    if (delay > 0) {
        // The target may be gone before the delay ends, so the handle is kept and resolved again
        // instead of the pointer.
        const ObjectHandle h = target->handle();
        w.scheduler().InvokeFor(h, delay, [h] {
            if (Object* o = Object::Resolve(h)) World::Current().QueueDestroy(o);
        });
        return;
    }
    w.QueueDestroy(target);
}

}  // namespace engine
