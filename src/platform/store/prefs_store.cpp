/*
 * Maps a value to its kind name by the variant's index, so the table must follow the order of
 * types in PrefValue.
 */
#include "platform/store/prefs_store.h"

namespace engine {

const char* PrefKindName(const PrefValue& value) {
    static constexpr const char* kNames[] = {"int", "float", "string"};
    return kNames[value.index()];
}

}  // namespace engine
