#pragma once
// Multicast event: handlers run in subscription order; a handler added twice runs twice;
// Remove takes away the last-added instance with that key. A handler that throws is logged
// and the others still run.
//
// A handler belongs to its key's owner. When the owner is a scene object the handler is
// skipped and dropped once the owner is gone, and a copy made by Instantiate keeps only the
// handlers whose owner is in the copied hierarchy, bound to the owner's copy. A handler that
// needs its owner takes it as its first parameter (the three-argument Add), so a copy's
// handler reaches the copy; other scene objects it uses it captures as ObjectRef, which the
// copy remaps too. Raw pointers in a handler would still name the original.
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/object_ref.h"

namespace engine {

// Identifies a subscription the way a C# method group does: the subscriber and the method.
// A subscriber that is a scene object is known by its handle.
struct EventKey {
    EventKey() = default;
    EventKey(std::nullptr_t, std::string methodName) : method(std::move(methodName)) {}
    template <class T>
    EventKey(const T* subscriber, std::string methodName) : owner(subscriber), method(std::move(methodName)) {
        if constexpr (std::is_base_of_v<Object, T>)
            if (subscriber) handle = static_cast<const Object*>(subscriber)->handle();
    }

    const void* owner = nullptr;
    std::string method;
    ObjectHandle handle;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Inside Instantiate only the handlers of the copied hierarchy's objects come along.
    Event(const Event& other) : handlers_(other.handlers_) {
        if (const CloneMap* map = CloneMap::collecting())
            std::erase_if(handlers_, [map](const Entry& e) { return !map->InOriginal(e.owner.handle()); });
    }
    Event& operator=(const Event&) = default;

    void Add(EventKey key, Handler handler) { handlers_.push_back(Entry(std::move(key), std::move(handler), {})); }
    // A handler called with its owner: `Add(this, "Refresh", [](Panel& p) { p.Refresh(); })`.
    template <class Owner, class Fn>
        requires std::is_base_of_v<Object, Owner> && std::is_invocable_v<Fn&, Owner&, Args...>
    void Add(Owner* owner, std::string method, Fn fn) {
        auto bound = [fn = std::move(fn)](Object& o, Args... args) mutable { fn(static_cast<Owner&>(o), args...); };
        handlers_.push_back(Entry(EventKey(owner, std::move(method)), {}, std::move(bound)));
    }
    void Remove(const EventKey& key) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
            if (it->Matches(key)) {
                handlers_.erase(std::next(it).base());
                return;
            }
    }
    void Clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }

    // A copy is raised, so handlers may subscribe or unsubscribe while it runs.
    void Invoke(Args... args) const {
        const auto snapshot = handlers_;
        bool ownerGone = false;
        for (const Entry& e : snapshot) {
            if (e.Orphaned()) {
                ownerGone = true;
                continue;
            }
            Call(e, args...);
        }
        if (ownerGone) std::erase_if(handlers_, [](const Entry& e) { return e.Orphaned(); });
    }

private:
    using BoundHandler = std::function<void(Object&, Args...)>;
    struct Entry {
        Entry(EventKey key, Handler h, BoundHandler b)
            : owner(static_cast<Object*>(Object::Resolve(key.handle))),
              ownerKey(key.handle ? nullptr : key.owner),
              method(std::move(key.method)),
              handler(std::move(h)),
              bound(std::move(b)) {}
        bool Orphaned() const { return owner.handle() && !owner; }
        bool Matches(const EventKey& key) const {
            if (key.method != method) return false;
            return key.handle || owner.handle() ? key.handle == owner.handle() : key.owner == ownerKey;
        }

        ObjectRef<Object> owner;          // set when the owner is a scene object
        const void* ownerKey = nullptr;   // any other owner, for Remove
        std::string method;
        Handler handler;
        BoundHandler bound;
    };

    static void Call(const Entry& e, Args... args) {
        try {
            if (e.bound) {
                if (Object* o = e.owner.get()) e.bound(*o, args...);
            } else if (e.handler) {
                e.handler(args...);
            }
        } catch (const std::exception& ex) {
            Log::Error("event handler \"" + e.method + "\" threw: " + ex.what() + "; the other handlers still run");
        } catch (...) {
            Log::Error("event handler \"" + e.method + "\" threw; the other handlers still run");
        }
    }

    mutable std::vector<Entry> handlers_;  // Invoke drops the handlers whose owner is gone
};

}  // namespace engine
