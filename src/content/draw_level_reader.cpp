/*
 * Turns the draw levels of the levels file into LevelContent and shares each picture among the
 * levels that name it. ReadAhead goes over the level lists first and queues the pictures; Read
 * then validates one level at a time and takes its picture from the shared map, from the queue, or
 * by loading it on the spot. Both build the file path and the key with the same helpers, so what
 * was queued is found again.
 */
#include "content/draw_level_reader.h"

#include <filesystem>
#include <map>
#include <memory>

#include "content/content_loader.h"
#include "content/draw_picture_reader.h"
#include "content/picture_loads.h"

namespace smile {

using nlohmann::json;

namespace {

// Dots and slashes are refused along with capitals, so a name stays a single file in pictures/:
// \"house_2\" passes, \"House\" and \"a/b\" do not.
bool PictureName(const std::string& name) {
    if (name.empty()) return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// Weak pointers, so the map does not keep a picture alive: when its last owner lets go, lock()
// gives null and the next level that names it loads it anew.
std::map<std::string, std::weak_ptr<const PendingPicture>>& Loaded() {
    static std::map<std::string, std::weak_ptr<const PendingPicture>> loaded;
    return loaded;
}

std::string PictureFile(const std::string& levelsFile, const std::string& name) {
    return (std::filesystem::path(levelsFile).parent_path() / "pictures" / (name + ".svg")).string();
}

std::string PictureKey(const std::string& name) { return "pictures/" + name; }

// A picture shared by several levels is read once. One read ahead is only checked here; it
// is drawn by then or waited for when its level is built.
std::shared_ptr<const PendingPicture> LoadPicture(const LevelSource& src, const std::string& file, const std::string& name) {
    if (auto picture = Loaded()[file].lock()) return picture;
    auto picture = src.pictures ? src.pictures->Take(file) : nullptr;
    if (picture)
        DrawPictureReader::Check(file);
    else
        picture = std::make_shared<const PendingPicture>(DrawPictureReader::Load(file, PictureKey(name)));
    // Reached only when the check or the load did not throw, so a bad file is not remembered as
    // loaded.
    Loaded()[file] = picture;
    return picture;
}

}  // namespace

void DrawLevelReader::ReadAhead(const json& root, const std::string& levelsFile, PictureLoads& loads) {
    if (!root.is_object()) return;
    for (const char* list : ContentLoader::kLevelListNames) {
        const auto it = root.find(list);
        if (it == root.end() || !it->is_array()) continue;
        for (const json& level : *it) {
            // The null default makes a missing type compare unequal instead of throwing; a missing
            // picture below fails is_string the same way.
            if (!level.is_object() || level.value("type", json()) != kType) continue;
            const json picture = level.value("picture", json());
            if (!picture.is_string() || !PictureName(picture.get<std::string>())) continue;
            const std::string name = picture.get<std::string>(), file = PictureFile(levelsFile, name);
            if (!Loaded()[file].lock()) loads.Add(file, PictureKey(name));
        }
    }
}

LevelContent DrawLevelReader::Read(const LevelSource& src, const json& level, const std::string& path) {
    src.RejectUnknownFields(level, path, {"type", "picture", "tutor"});
    const std::string at = LevelSource::Member(path, "picture");
    // This test must come first: operator[] on a const json needs the key to exist.
    if (!level.contains("picture")) src.Fail(at, "missing field (the name of a picture in pictures/)");
    const json& picture = level["picture"];
    if (!picture.is_string() || !PictureName(picture.get<std::string>()))
        src.Fail(at, "expected a picture name of lower-case letters, digits and _");
    LevelContent content;
    content.type = kType;
    content.tutor = src.ReadFlag(level, "tutor", path);
    const std::string name = picture.get<std::string>();
    content.drawing = LoadPicture(src, PictureFile(src.file, name), name);
    return content;
}

}  // namespace smile
