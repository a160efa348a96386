/*
 * Answers point and ray queries on 2D colliders in world XY, and turns new trigger overlaps into
 * enter events. Queries and trigger steps work on a snapshot from Active2D, in the order the
 * colliders were enabled. StepTriggers compares each trigger's overlaps with the touching_ list
 * left by the step before, and sends events only once all lists are updated. Enabling a 2D
 * collider calls EnsureTriggerStep, which ties that step to the world's frame start.
 */
#include "platform/physics/physics_2d.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world_hook.h"
#include "platform/physics/collider_registry.h"
#include "platform/physics/i_trigger_handler_2d.h"

namespace engine {
namespace {

// Holds the world shape so that pairwise tests need not transform it again. The raw pointer is
// meant for use before any handler runs.
struct Candidate {
    Collider2D* collider;
    Shape2D shape;
};

std::vector<Candidate> Active2D() {
    std::vector<Candidate> out;
    for (const auto& ref : ColliderRegistry::all())
        if (auto* c = ComponentCast<Collider2D>::From(ref.get()); c && c->isActiveAndEnabled())
            out.push_back({c, c->WorldShape()});
    return out;
}

float WorldZ(const Collider2D& c) { return c.transform()->position().z; }

void SendEnter(Collider2D& trigger, Collider2D& other) {
    // Handlers may add or destroy components; walk handles taken beforehand.
    std::vector<ObjectRef<Component>> targets;
    for (auto& comp : trigger.gameObject()->components())
        if (ComponentCast<ITriggerHandler2D>::From(comp.get())) targets.emplace_back(comp.get());
    const ObjectRef<Collider2D> otherRef(&other);
    for (auto& t : targets)
        if (Component* comp = t.get(); comp && otherRef)
            dynamic_cast<ITriggerHandler2D*>(comp)->OnTriggerEnter2D(*otherRef);
}

}  // namespace

// Among colliders containing the point the lowest world z wins, so z = -1 beats z = 0; on equal z
// the one enabled first stays.
Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    Collider2D* best = nullptr;
    for (const auto& c : Active2D())
        if (c.shape.Contains(point) && (!best || WorldZ(*c.collider) < WorldZ(*best))) best = c.collider;
    return best;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    const Vector2 dir = direction.normalized();
    RaycastHit2D best;
    for (const auto& c : Active2D()) {
        const auto t = c.shape.Cast(origin, dir, distance);
        if (!t) continue;
        // Nearest wins; at equal distance the lower z does, and a full tie keeps the collider
        // enabled first.
        const bool better = !best || *t < best.distance || (*t == best.distance && WorldZ(*c.collider) < WorldZ(*best.collider));
        if (better) best = {c.collider, origin + dir * *t, *t};
    }
    return best;
}

void Physics2D::StepTriggers() {
    // Only triggers keep contact lists; without one there is nothing to step.
    const auto& registered = ColliderRegistry::all();
    if (std::none_of(registered.begin(), registered.end(), [](const ObjectRef<Collider>& ref) {
            auto* c = ComponentCast<Collider2D>::From(ref.get());
            return c && c->isTrigger && c->isActiveAndEnabled();
        }))
        return;
    const auto all = Active2D();
    struct Enter {
        // References, because a handler for one pair may destroy a collider named by a later pair,
        // which is then skipped.
        ObjectRef<Collider2D> trigger, other;
    };
    std::vector<Enter> enters;
    for (const auto& t : all) {
        if (!t.collider->isTrigger) continue;
        std::vector<ObjectHandle> now;
        // Colliders on the trigger's own object are left out, itself included. Two overlapping
        // triggers list each other, so both get an enter.
        for (const auto& o : all)
            if (o.collider->gameObject() != t.collider->gameObject() && t.shape.Overlaps(o.shape))
                now.push_back(o.collider->handle());
        // If touching_ held A and B and the trigger now overlaps B and C, only C enters; A drops
        // out and would enter anew on its return.
        for (ObjectHandle h : now)
            if (std::find(t.collider->touching_.begin(), t.collider->touching_.end(), h) == t.collider->touching_.end())
                enters.push_back({t.collider, static_cast<Collider2D*>(Object::Resolve(h))});
        t.collider->touching_ = std::move(now);
    }
    // Sent after every contact list is up to date, so handlers see a settled step.
    for (auto& e : enters)
        if (e.trigger && e.other) SendEnter(*e.trigger, *e.other);
}

void Physics2D::EnsureTriggerStep() {
    // One hook serves the whole program; repeated calls do nothing until a new world needs its own
    // subscription.
    static WorldHook hook(&World::onFrameStart, [] { StepTriggers(); });
    hook.Ensure();
}

}  // namespace engine
