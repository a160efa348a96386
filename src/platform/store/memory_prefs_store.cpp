/*
 * Keeps the values in a hash map; looking up an absent key gives null and adds no entry.
 */
#include "platform/store/memory_prefs_store.h"

namespace engine {

const PrefValue* MemoryPrefsStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// Replaces the whole variant, so a key can change kind, say from int to string.
void MemoryPrefsStore::Set(const std::string& key, PrefValue value) { values_[key] = std::move(value); }

void MemoryPrefsStore::Delete(const std::string& key) { values_.erase(key); }

void MemoryPrefsStore::DeleteAll() { values_.clear(); }

}  // namespace engine
