/*
 * Checks the JSON of a draw level, turns its picture name into a path beside the levels file and
 * loads that picture into the LevelContent. Levels naming the same picture share one DrawPicture
 * through a cache.
 */
#include "content/draw_level_reader.h"

#include <filesystem>
#include <map>
#include <memory>

#include "content/draw_picture_reader.h"

namespace smile {

using nlohmann::json;

namespace {

// With no dots or slashes allowed, a name cannot lead out of the pictures folder.
bool PictureName(const std::string& name) {
    if (name.empty()) return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// A picture shared by several levels is read once.
std::shared_ptr<const DrawPicture> LoadPicture(const std::string& file, const std::string& name) {
    static std::map<std::string, std::weak_ptr<const DrawPicture>> loaded;
    // The cache holds weak pointers, so a picture lives only as long as some level content holds
    // it; after that lock() gives null and the file is read again.
    if (auto picture = loaded[file].lock()) return picture;
    auto picture = DrawPictureReader::Load(file, "pictures/" + name);
    loaded[file] = picture;
    return picture;
}

}  // namespace

LevelContent DrawLevelReader::Read(const LevelSource& src, const json& level, const std::string& path) {
    src.RejectUnknownFields(level, path, {"type", "picture", "tutor"});
    const std::string at = LevelSource::Member(path, "picture");
    // This must come before the lookup below, since indexing a const json with a missing key is
    // undefined.
    if (!level.contains("picture")) src.Fail(at, "missing field (the name of a picture in pictures/)");
    const json& picture = level["picture"];
    if (!picture.is_string() || !PictureName(picture.get<std::string>()))
        src.Fail(at, "expected a picture name of lower-case letters, digits and _");
    LevelContent content;
    content.type = kType;
    content.tutor = src.ReadFlag(level, "tutor", path);
    const std::string name = picture.get<std::string>();
    const std::filesystem::path file = std::filesystem::path(src.file).parent_path() / "pictures" / (name + ".svg");
    content.drawing = LoadPicture(file.string(), name);
    return content;
}

}  // namespace smile
