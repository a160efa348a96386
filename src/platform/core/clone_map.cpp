/*
 * Records which copy stands for which original, then rewrites the collected handles in one pass.
 */
#include "platform/core/clone_map.h"

#include "platform/core/game_object.h"

namespace engine {

CloneMap::CloneMap(const GameObject& original) : original_(original), outer_(collecting_) { collecting_ = this; }

CloneMap::~CloneMap() { Stop(); }

void CloneMap::Stop() {
    if (stopped_) return;
    // RemapCollected and the destructor both come here; the flag lets only the first restore the
    // outer map.
    stopped_ = true;
    collecting_ = outer_;
}

void CloneMap::Add(const Object& original, const Object& copy) { copies_[Key(original.handle())] = copy.handle(); }

bool CloneMap::InOriginal(ObjectHandle h) const {
    const Object* o = Object::Resolve(h);
    const GameObject* g = dynamic_cast<const GameObject*>(o);
    if (!g)
        if (const auto* c = dynamic_cast<const Component*>(o)) g = c->gameObject();
    for (; g; g = g->parent())
        if (g == &original_) return true;
    return false;
}

void CloneMap::RemapCollected() {
    Stop();
    // A handle with no recorded copy names something outside the copied hierarchy and keeps its
    // value.
    for (ObjectHandle* ref : collected_)
        if (auto it = copies_.find(Key(*ref)); it != copies_.end()) *ref = it->second;
    collected_.clear();
}

}  // namespace engine
