/*
 * Turns a failed check on level JSON into a thrown ContentError. The checks build the path of the
 * offending field with Member, and Fail adds the file name. Fail never returns, so code after a
 * check can rely on what was checked.
 */
#include "content/level_source.h"

#include "content/content_error.h"

namespace smile {

void LevelSource::Fail(const std::string& path, const std::string& reason) const {
    throw ContentError(file, path, reason);
}

void LevelSource::Expect(const json& v, bool ok, const std::string& path, const char* wanted) const {
    if (!ok) Fail(path, std::string("expected ") + wanted + ", found " + KindOf(v));
}

// A key that is present but null is still an error; only a missing key reads as false.
bool LevelSource::ReadFlag(const json& level, const char* key, const std::string& path) const {
    if (!level.contains(key)) return false;
    const json& v = level[key];
    Expect(v, v.is_boolean(), Member(path, key), "true or false");
    return v.get<bool>();
}

// The message reads the level's type, so the caller must have checked that it is a string. `known`
// has to list "type" itself, or that field is rejected too.
void LevelSource::RejectUnknownFields(const json& level, const std::string& path,
                                      std::initializer_list<const char*> known) const {
    for (auto it = level.begin(); it != level.end(); ++it) {
        bool isKnown = false;
        for (const char* k : known) isKnown = isKnown || it.key() == k;
        if (!isKnown) Fail(Member(path, it.key()), "unknown field for a " + level["type"].get<std::string>());
    }
}

std::string LevelSource::Member(const std::string& path, const std::string& key) { return path + "." + key; }

std::string LevelSource::Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

const char* LevelSource::KindOf(const json& v) {
    if (v.is_array()) return "an array";
    if (v.is_object()) return "an object";
    if (v.is_string()) return "a string";
    if (v.is_boolean()) return "true/false";
    if (v.is_number()) return "a number";
    return "null";
}

}  // namespace smile
