#pragma once
// dynamic_cast from a component to T, remembered per dynamic type: the walks that look for a
// component kind ask it of every component of the scene each frame, and a failed
// dynamic_cast compares type names up the whole class chain. For one dynamic type the answer
// is always the same null or the same offset, so each type is cast once per T.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "platform/core/component.h"

namespace engine {

template <class T>
class ComponentCast {
public:
    static T* From(const Component* c) {
        if (!c) return nullptr;
        const std::type_info* type = &typeid(*c);
        std::vector<Entry>& table = Table();
        std::size_t i = Slot(type, table.size());
        for (; table[i].type; i = (i + 1) & (table.size() - 1))
            if (table[i].type == type) return Apply(c, table[i].offset);
        T* cast = dynamic_cast<T*>(const_cast<Component*>(c));
        const std::ptrdiff_t offset = cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(c) : kNone;
        table[i] = {type, offset};
        if (++Used() * 2 > table.size()) Grow();
        return cast;
    }

private:
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

    static T* Apply(const Component* c, std::ptrdiff_t offset) {
        if (offset == kNone) return nullptr;
        return reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(c)) + offset);
    }
    static std::size_t Slot(const std::type_info* type, std::size_t size) {
        return static_cast<std::size_t>(((reinterpret_cast<std::uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull) >> 40) & (size - 1);
    }
    static void Grow() {
        std::vector<Entry> old = std::move(Table());
        Table().assign(old.size() * 2, Entry{});
        for (const Entry& e : old)
            if (e.type) {
                std::size_t i = Slot(e.type, Table().size());
                while (Table()[i].type) i = (i + 1) & (Table().size() - 1);
                Table()[i] = e;
            }
    }
    // One table per thread, so a loader thread never races the game's.
    static std::vector<Entry>& Table() {
        thread_local std::vector<Entry> table(16);
        return table;
    }
    static std::size_t& Used() {
        thread_local std::size_t used = 0;
        return used;
    }
};

}  // namespace engine
