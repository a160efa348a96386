// Arbitrary bytes as remote_config.json: the reader never throws, keeps every in-range
// integer as written, and gives the default for a key whose value is not a number.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/sdk/remote_config.h"
#include "expect.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::RemoteConfig config = engine::RemoteConfig::Parse(text, "remote_config.json");
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return 0;
    constexpr int kDefault = -12345;
    for (const auto& [key, value] : root.items()) {
        const int got = config.GetInt(key, kDefault);
        if (value.is_number_unsigned()) {
            const std::uint64_t v = value.get<std::uint64_t>();
            Expect(v > INT_MAX || got == static_cast<int>(v), "an integer in range did not read back");
        } else if (value.is_number_integer()) {
            const std::int64_t v = value.get<std::int64_t>();
            Expect(v < INT_MIN || v > INT_MAX || got == v, "an integer in range did not read back");
        } else if (!value.is_number()) {
            Expect(got == kDefault, "a value that is not a number did not give the default");
        }
    }
    return 0;
}
