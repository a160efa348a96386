#pragma once
// The game's saved state, typed int/float/string by key. Reads come from memory; every
// change is committed by the store before the call returns. Reading a key stored as another
// kind gives the default, as does reading an absent key.
#include <memory>
#include <optional>
#include <string>

#include "platform/store/prefs_store.h"

namespace engine {

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Nothing to do: every change is already on disk. Kept so game code reads as usual.
    static void Save() {}

    // "int", "float" or "string"; empty when the key is absent.
    static std::optional<std::string> KindOf(const std::string& key);

    // Replaces the backing store (null means a fresh memory store, the default).
    static void UseStore(std::unique_ptr<PrefsStore> store);
    static PrefsStore& store();

private:
    template <class T>
    static T Get(const std::string& key, T defaultValue);
};

}  // namespace engine
