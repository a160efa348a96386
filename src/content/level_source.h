#pragma once
// The file a level list is read from, with the checks every level reader shares: each
// mistake is a ContentError naming the file, the JSON path and the reason.
#include <functional>
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

namespace smile {

class PictureLoads;

struct LevelSource {
    using json = nlohmann::json;

    const std::string& file;
    const std::function<bool(const std::string&)>& hasGlyph;
    PictureLoads* pictures = nullptr;  // draw pictures read ahead, if any

    [[noreturn]] void Fail(const std::string& path, const std::string& reason) const;
    void Expect(const json& v, bool ok, const std::string& path, const char* wanted) const;
    // An optional true/false field; absent is false.
    bool ReadFlag(const json& level, const char* key, const std::string& path) const;
    void RejectUnknownFields(const json& level, const std::string& path, std::initializer_list<const char*> known) const;

    // "path.key" and "path[i]".
    static std::string Member(const std::string& path, const std::string& key);
    static std::string Index(const std::string& path, std::size_t i);
    static const char* KindOf(const json& v);
};

}  // namespace smile
