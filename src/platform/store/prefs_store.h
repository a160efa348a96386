#pragma once
// Where PlayerPrefs keeps its values. A store answers reads from memory; a store that
// persists commits each change before the call returns.
#include <string>
#include <variant>

namespace engine {

// int, float or string: the three kinds the saved state holds.
using PrefValue = std::variant<int, float, std::string>;

// "int", "float" or "string", the names the save file and the tools use.
const char* PrefKindName(const PrefValue& value);

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    // The stored value, or null when the key is absent. Valid until the next change.
    virtual const PrefValue* Find(const std::string& key) const = 0;
    virtual void Set(const std::string& key, PrefValue value) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
};

}  // namespace engine
