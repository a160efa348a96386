#pragma once
// A store that lives only as long as the program: the default, and what tests use.
#include <unordered_map>

#include "platform/store/prefs_store.h"

namespace engine {

class MemoryPrefsStore : public PrefsStore {
public:
    const PrefValue* Find(const std::string& key) const override;
    void Set(const std::string& key, PrefValue value) override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;

    const std::unordered_map<std::string, PrefValue>& values() const { return values_; }

private:
    std::unordered_map<std::string, PrefValue> values_;
};

}  // namespace engine
