/*
 * Gives typed static access to one replaceable store. Setters wrap the value in a PrefValue, and
 * getters go through Get, which checks the stored kind.
 */
#include "platform/store/player_prefs.h"

#include "platform/store/memory_prefs_store.h"

namespace engine {
namespace {

// A function-local static is built on first use, so even early callers find a memory store.
std::unique_ptr<PrefsStore>& Current() {
    static std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
    return store;
}

}  // namespace

// get_if yields null for another kind: a key holding int 5 read through GetFloat gives the
// default, not 5.0.
template <class T>
T PlayerPrefs::Get(const std::string& key, T defaultValue) {
    const PrefValue* value = store().Find(key);
    const T* typed = value ? std::get_if<T>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { store().Set(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { store().Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { store().Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

// True for a value of any kind, even one that the getter in use would answer with its default.
bool PlayerPrefs::HasKey(const std::string& key) { return store().Find(key) != nullptr; }
void PlayerPrefs::DeleteKey(const std::string& key) { store().Delete(key); }
void PlayerPrefs::DeleteAll() { store().DeleteAll(); }

std::optional<std::string> PlayerPrefs::KindOf(const std::string& key) {
    const PrefValue* value = store().Find(key);
    return value ? std::optional<std::string>(PrefKindName(*value)) : std::nullopt;
}

// The old store is destroyed by the assignment, so references from store() and pointers from Find
// must not be kept across this call.
void PlayerPrefs::UseStore(std::unique_ptr<PrefsStore> store) {
    Current() = store ? std::move(store) : std::make_unique<MemoryPrefsStore>();
}

PrefsStore& PlayerPrefs::store() { return *Current(); }

}  // namespace engine
