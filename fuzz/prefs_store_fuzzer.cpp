// Arbitrary bytes as save.db: opening never crashes and always ends in a save that works,
// either the file as it was or a fresh one with the bad file moved aside. A value written
// after the open must be there when the file is opened again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/sqlite_prefs_store.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("smile_fuzz_store_" + std::to_string(getpid()));
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
    const std::string path = (Folder() / "save.db").string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        auto store = engine::SqlitePrefsStore::Open(path);
        if (!dynamic_cast<engine::SqlitePrefsStore*>(store.get())) __builtin_trap();  // fell back to memory
        store->Set("fuzz.written", 42);
        store->Set("fuzz.text", std::string("🐶"));
        store->Delete("fuzz.text");
    }
    auto again = engine::SqlitePrefsStore::Open(path);
    const engine::PrefValue* value = again->Find("fuzz.written");
    if (!value || *value != engine::PrefValue(42) || again->Find("fuzz.text")) __builtin_trap();
    return 0;
}
