/*
 * Reads one bonus level by first choosing a Shape, which holds the field name, the number of lists
 * and their size range, and then running the same list code for both types. Read refuses unknown
 * fields, ReadLists checks the outer array and looks for repeats, and ReadList checks one inner
 * array, its strings and their glyphs. The first fault ends the read through src.Fail.
 */
#include "content/bonus_level_reader.h"

#include <map>

namespace smile {

using nlohmann::json;

namespace {

struct Shape {
    const char* key;
    std::size_t lists, minSize, maxSize;
};

std::vector<std::string> ReadList(const LevelSource& src, const json& list, const std::string& at, const Shape& shape) {
    src.Expect(list, list.is_array(), at, "an array of emoji strings");
    // Equal bounds shorten the message: a set "needs 4", a group "needs 3 to 5".
    if (list.size() < shape.minSize || list.size() > shape.maxSize)
        src.Fail(at, "has " + std::to_string(list.size()) + " emojis; it needs " + std::to_string(shape.minSize) +
                         (shape.minSize == shape.maxSize ? "" : " to " + std::to_string(shape.maxSize)));
    std::vector<std::string> emojis;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = LevelSource::Index(at, i);
        src.Expect(list[i], list[i].is_string(), where, "an emoji string");
        emojis.push_back(list[i].get<std::string>());
        if (!src.hasGlyph(emojis.back())) src.Fail(where, "the emoji font has no glyph for \"" + emojis.back() + "\"");
    }
    return emojis;
}

std::vector<std::vector<std::string>> ReadLists(const LevelSource& src, const json& level, const std::string& path,
                                                const Shape& shape) {
    const std::string at = LevelSource::Member(path, shape.key);
    if (!level.contains(shape.key)) src.Fail(at, "missing field");
    const json& lists = level[shape.key];
    src.Expect(lists, lists.is_array() && lists.size() == shape.lists, at,
               shape.lists == 2 ? "an array of two emoji lists" : "an array of three emoji lists");
    std::vector<std::vector<std::string>> out;
    // One map for the whole level, so an emoji repeated in another list is caught as well as one
    // repeated in its own.
    std::map<std::string, std::string> seenAt;
    for (std::size_t l = 0; l < lists.size(); ++l) {
        out.push_back(ReadList(src, lists[l], LevelSource::Index(at, l), shape));
        for (std::size_t i = 0; i < out.back().size(); ++i) {
            // Path within the level only, like groups[0][2]; it names the earlier place in the
            // message, while the error itself carries the full path.
            const std::string where = LevelSource::Index(LevelSource::Index(shape.key, l), i);
            if (auto [it, fresh] = seenAt.emplace(out.back()[i], where); !fresh)
                src.Fail(LevelSource::Index(LevelSource::Index(at, l), i), "\"" + out.back()[i] + "\" is already used at " +
                                                                             it->second + "; each emoji may appear only once in a level");
        }
    }
    return out;
}

}  // namespace

LevelContent BonusLevelReader::Read(const LevelSource& src, const json& level, const std::string& path) {
    // Whatever is not kSort is read as sets, so the caller must have asked Reads first.
    const bool sort = level["type"] == kSort;
    const Shape shape = sort ? Shape{"groups", 2, kMinGroup, kMaxGroup} : Shape{"sets", 3, kSetSize, kSetSize};
    // Only the field of the chosen shape is allowed, so a sort level with "sets" is refused.
    src.RejectUnknownFields(level, path, {"type", shape.key, "tutor"});
    LevelContent content;
    content.type = sort ? kSort : kSets;
    content.groups = ReadLists(src, level, path, shape);
    content.tutor = src.ReadFlag(level, "tutor", path);
    return content;
}

}  // namespace smile
