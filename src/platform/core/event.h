#pragma once
// Multicast event: handlers run in subscription order; a handler added twice runs twice;
// Remove takes away the last-added instance with that key.
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Identifies a subscription the way a C# method group does: the subscriber and the method.
struct EventKey {
    const void* owner = nullptr;
    std::string method;
    bool operator==(const EventKey&) const = default;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(EventKey key, Handler handler) { handlers_.push_back({std::move(key), std::move(handler)}); }
    void Remove(const EventKey& key) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
            if (it->key == key) {
                handlers_.erase(std::next(it).base());
                return;
            }
    }
    void Clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }

    // A copy is raised, so handlers may subscribe or unsubscribe while it runs.
    void Invoke(Args... args) const {
        auto snapshot = handlers_;
        for (auto& h : snapshot) h.handler(args...);
    }

private:
    struct Entry {
        EventKey key;
        Handler handler;
    };
    std::vector<Entry> handlers_;
};

}  // namespace engine
