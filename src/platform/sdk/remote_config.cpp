/*
 * Turns JSON text into a map from key to int plus a list of problem lines. Load reads the whole
 * file and hands its text to Parse, which gives each member of the root object to ReadInt and
 * stores the integers that come back. Failures never leave as exceptions from the JSON parser:
 * they go through Problem, which both keeps and logs the line, and the caller still gets a usable,
 * possibly empty, config.
 */
#include "platform/sdk/remote_config.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace engine {
namespace {

using nlohmann::json;

// Only a key of letters, digits and underscores that does not start with a digit is written bare,
// as $.SkipRV. Others are quoted: "a b" gives $["a b"] and an empty key gives $[""]. The casts to
// unsigned char matter because the <cctype> functions are undefined for negative values.
std::string PathOf(const std::string& key) {
    bool plain = !key.empty() && !std::isdigit(static_cast<unsigned char>(key[0]));
    for (char ch : key) plain = plain && (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_');
    return plain ? "$." + key : "$[" + json(key).dump() + "]";
}

const char* KindOf(const json& v) {
    switch (v.type()) {
        case json::value_t::string: return "a string";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::null: return "null";
        case json::value_t::array: return "an array";
        case json::value_t::object: return "an object";
        default: return "a number";
    }
}

// The integer in `v`, or why there is none. Out-of-range values come back clamped with a note.
struct Reading {
    bool ok = false;
    int value = 0;
    std::string note;
};

// A clamped reading stays ok and also carries a note: 3000000000 gives 2147483647 with ok true.
Reading Clamped(long double v) {
    const long double c = v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : v);
    Reading r{true, static_cast<int>(c), {}};
    if (c != v) r.note = "out of the integer range; clamped to " + std::to_string(r.value);
    return r;
}

Reading ReadInt(const json& v) {
    // Must be tested before is_number_integer, which is also true for unsigned values. Read as
    // int64, 9223372036854775808 would turn negative and clamp to the wrong end.
    if (v.is_number_unsigned()) return Clamped(static_cast<long double>(v.get<std::uint64_t>()));
    if (v.is_number_integer()) return Clamped(static_cast<long double>(v.get<std::int64_t>()));
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // A float with no fraction counts as an integer: 2.0 reads as 2, while 2.5 is refused.
        if (std::trunc(d) == d) return Clamped(d);
        return {false, 0, "expected an integer, found " + v.dump() + "; the default is used"};
    }
    std::string found = KindOf(v);
    if (v.is_string()) found += " (" + v.dump() + ")";
    return {false, 0, "expected an integer, found " + found + "; the default is used"};
}

}  // namespace

void RemoteConfig::Problem(const std::string& source, const std::string& path, const std::string& reason) {
    problems_.push_back(source + ": " + path + ": " + reason);
    Log::Warn("remote config " + problems_.back());
}

RemoteConfig RemoteConfig::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        RemoteConfig config;
        config.Problem(path, "$", "cannot open the file; every remote value takes its default");
        return config;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

RemoteConfig RemoteConfig::Parse(const std::string& text, const std::string& sourceName) {
    RemoteConfig config;
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        // Not only a syntax error: a number beyond the double range (1e400) is refused too.
        config.Problem(sourceName, "$", std::string("not valid JSON (") + e.what() + "); every remote value takes its default");
        return config;
    }
    if (!root.is_object()) {
        config.Problem(sourceName, "$",
                       std::string("expected an object of integer values, found ") + KindOf(root) +
                           "; every remote value takes its default");
        return config;
    }
    for (const auto& [key, value] : root.items()) {
        const Reading r = ReadInt(value);
        // The note and ok are checked separately, since a clamped value is both reported and
        // stored, while a refused one is only reported.
        if (!r.note.empty()) config.Problem(sourceName, PathOf(key), r.note);
        if (r.ok) config.values_[key] = r.value;
    }
    return config;
}

int RemoteConfig::GetInt(const std::string& key, int defaultValue) const {
    // A missing key, a refused entry and a failed load look the same here; only problems() tells
    // them apart.
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

}  // namespace engine
