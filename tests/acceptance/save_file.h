#pragma once
// Reads a save.db as a tool would, straight through SQLite, not through the game's store.
#include <filesystem>
#include <map>
#include <string>

class SaveFile {
public:
    // The int prefs by key; empty when there is no file.
    static std::map<std::string, long long> Ints(const std::filesystem::path& db);
    // The kind ("int", "float", "string") of every pref by key.
    static std::map<std::string, std::string> Kinds(const std::filesystem::path& db);
    // "ok" when SQLite opens the file and finds it sound, else what it says is wrong.
    static std::string Check(const std::filesystem::path& db);
    // Writes int prefs as a saved game would hold them, making the file when there is none.
    static void SetInts(const std::filesystem::path& db, const std::map<std::string, long long>& ints);
};
