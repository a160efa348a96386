/*
 * Reads and parses one JSON file on another thread and hands the result over once. Start leaves a
 * future in the shared Pending, and Take empties it or reads directly when the name differs.
 */
#include "content/levels_read_ahead.h"

#include <fstream>
#include <future>
#include <sstream>

#include "content/content_error.h"

namespace smile {

namespace {

struct Pending {
    std::string file;
    std::future<nlohmann::json> document;
};

// Main thread only; an untaken read is waited for when the program ends.
Pending& Current() {
    static Pending pending;
    return pending;
}

nlohmann::json Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file, "", "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

}  // namespace

void LevelsReadAhead::Start(const std::string& file) {
    // Replacing an unfinished read waits for it, as std::async futures do.
    Current() = Pending{file, std::async(std::launch::async, Read, file)};
}

nlohmann::json LevelsReadAhead::Take(const std::string& file) {
    if (!Current().document.valid() || Current().file != file) return Read(file);
    // Moved out, so a second Take finds no valid future.
    std::future<nlohmann::json> document = std::move(Current().document);
    return document.get();
}

}  // namespace smile
