// Arbitrary bytes as save.db: opening never crashes and always ends in a save that works,
// either the file as it was or a fresh one with the bad file moved aside. What is written or
// deleted after the open must read the same when the file is opened again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/sqlite_prefs_store.h"
#include "expect.h"

namespace fs = std::filesystem;

namespace {

void RemoveFolder();

const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("smile_fuzz_store_" + std::to_string(getpid()));
        fs::create_directories(f);
        return f;
    }();
    // Registered after `folder` is built, so it runs while `folder` still exists.
    static const int cleanup = std::atexit(RemoveFolder);
    (void)cleanup;
    return folder;
}

void RemoveFolder() {
    std::error_code ec;
    fs::remove_all(Folder(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
    const std::string path = (Folder() / "save.db").string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        auto store = engine::SqlitePrefsStore::Open(path);
        Expect(dynamic_cast<engine::SqlitePrefsStore*>(store.get()) != nullptr, "fell back to a memory store");
        store->Set("fuzz.written", 42);
        store->Set("fuzz.text", std::string("🐶"));
        store->Delete("fuzz.text");
    }
    auto again = engine::SqlitePrefsStore::Open(path);
    const engine::PrefValue* value = again->Find("fuzz.written");
    Expect(value && *value == engine::PrefValue(42), "a written value is not there after reopening");
    Expect(!again->Find("fuzz.text"), "a deleted value is back after reopening");
    return 0;
}
