/*
 * Turns the JSON text into level lists by descending from the root to a list, a level, its columns
 * and their emojis, with the JSON path handed down so that a fault can name its place. The first
 * fault throws, so a caller gets complete lists or none. Line levels are read here, while puzzle,
 * draw and bonus levels go to their own readers. Draw pictures are started before the lists are
 * read, so that their drawing can overlap with the validation.
 */
#include "content/content_loader.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/bonus_level_reader.h"
#include "content/content_error.h"
#include "content/draw_level_reader.h"
#include "content/level_source.h"
#include "content/line_level_kind.h"
#include "content/picture_loads.h"
#include "content/puzzle_level_reader.h"

namespace smile {

using nlohmann::json;

namespace {

using Source = LevelSource;

// Shortens the path building below: "levels" and 12 give "levels[12]".
std::string Index(const std::string& path, std::size_t i) { return LevelSource::Index(path, i); }

void Expect(const Source& src, const json& v, bool ok, const std::string& path, const char* wanted) {
    src.Expect(v, ok, path, wanted);
}

std::vector<std::string> ReadColumn(const Source& src, const json& column, const std::string& path) {
    Expect(src, column, column.is_array(), path, "an array of emoji strings");
    std::vector<std::string> emojis;
    emojis.reserve(column.size());
    for (std::size_t i = 0; i < column.size(); ++i) {
        // Tested here first so that the path string is built for a bad entry alone, not for each
        // good emoji.
        if (!column[i].is_string()) Expect(src, column[i], false, Index(path, i), "an emoji string");
        emojis.push_back(column[i].get<std::string>());
    }
    return emojis;
}

// Column 0 sets the measure: with sizes 4, 4 and 3 the fault is placed at column 2. Once the
// columns agree, their common size is held against what the kind allows. Column 0 is read without
// a test, so the column count must have been checked by the caller.
void CheckColumnSizes(const Source& src, const std::vector<std::vector<std::string>>& columns, const std::string& path,
                      const LineLevelKind& kind) {
    const std::size_t pairs = columns[0].size();
    for (std::size_t c = 1; c < columns.size(); ++c)
        if (columns[c].size() != pairs)
            src.Fail(Index(path, c), "has " + std::to_string(columns[c].size()) + " emojis but " +
                                         Index("columns", 0) + " has " + std::to_string(pairs) +
                                         "; every column needs one emoji per pair");
    if (!LineLevelKind::Takes(kind.pairs, pairs))
        src.Fail(path, "has " + std::to_string(pairs) + " emojis a column; a field set of " + kind.type + " holds " +
                           LineLevelKind::Say(kind.pairs));
}

// The places are spelt out only for a fault: a start reads thousands of emojis. A level has a
// dozen or two, so the earlier ones are searched in a flat list rather than a tree.
void CheckEmojis(const Source& src, const std::vector<std::vector<std::string>>& columns, const std::string& path) {
    // The view points into the strings of `columns`, which must stay unchanged while the search
    // runs.
    struct Seen {
        std::string_view emoji;
        std::size_t column, index;
    };
    std::size_t count = 0;
    for (const auto& column : columns) count += column.size();
    std::vector<Seen> seen;
    seen.reserve(count);
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t i = 0; i < columns[c].size(); ++i) {
            const std::string& emoji = columns[c][i];
            // A lambda, so the path costs nothing until a Fail calls it.
            auto where = [&] { return Index(Index(path, c), i); };
            // Looks through the earlier emojis of all columns, not just the current one: an emoji
            // repeated across two columns would make its partner ambiguous.
            const auto it = std::find_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.emoji == emoji; });
            if (it != seen.end())
                src.Fail(where(), "\"" + emoji + "\" is already used at " + Index(Index("columns", it->column), it->index) +
                                      "; each emoji may appear only once in a level");
            seen.push_back({emoji, c, i});
            if (!src.hasGlyph(emoji))
                src.Fail(where(), "the emoji font has no glyph for \"" + emoji + "\"");
        }
}

// The order of the checks matters: the column count comes before any column is read, since
// CheckColumnSizes relies on it, and the sizes are settled before the emojis are compared.
std::vector<std::vector<std::string>> ReadColumns(const Source& src, const json& level, const std::string& path,
                                                  const LineLevelKind& kind) {
    const std::string colPath = path + ".columns";
    if (!level.contains("columns")) src.Fail(colPath, "missing field (the emoji columns of the level)");
    const json& cols = level["columns"];
    Expect(src, cols, cols.is_array(), colPath, "an array of emoji columns");
    if (!LineLevelKind::Takes(kind.columns, cols.size()))
        src.Fail(colPath, "has " + std::to_string(cols.size()) + " columns; a " + kind.type + " has " +
                              LineLevelKind::Say(kind.columns));
    std::vector<std::vector<std::string>> columns;
    columns.reserve(cols.size());
    for (std::size_t c = 0; c < cols.size(); ++c) columns.push_back(ReadColumn(src, cols[c], Index(colPath, c)));
    CheckColumnSizes(src, columns, colPath, kind);
    CheckEmojis(src, columns, colPath);
    return columns;
}

// Kinds without tutor flags refuse those fields as unknown, so the two ReadFlag calls further down
// can run for every kind: there they find no field to read.
LevelContent ReadLineLevel(const Source& src, const json& level, const std::string& path, const LineLevelKind& kind) {
    if (kind.tutorFlags)
        src.RejectUnknownFields(level, path, {"type", "columns", "needTutor", "needTutor3"});
    else
        src.RejectUnknownFields(level, path, {"type", "columns"});
    LevelContent content;
    content.type = kind.type;
    content.columns = ReadColumns(src, level, path, kind);
    content.needTutor = src.ReadFlag(level, "needTutor", path);
    content.needTutor3 = src.ReadFlag(level, "needTutor3", path);
    return content;
}

// The type is settled first because it decides which other fields are allowed. Each reader checks
// the rest of its level itself, and a type that none of them takes ends in the Fail at the bottom,
// which lists the known names.
LevelContent ReadLevel(const Source& src, const json& level, const std::string& path) {
    Expect(src, level, level.is_object(), path, "a level object");
    if (!level.contains("type")) src.Fail(path + ".type", "missing field (the level manager type)");
    const json& type = level["type"];
    Expect(src, type, type.is_string(), path + ".type", "a level type name");
    if (const LineLevelKind* kind = LineLevelKind::Find(type.get<std::string>()))
        return ReadLineLevel(src, level, path, *kind);
    if (PuzzleLevelReader::Reads(type.get<std::string>())) return PuzzleLevelReader::Read(src, level, path);
    if (type == DrawLevelReader::kType) return DrawLevelReader::Read(src, level, path);
    if (BonusLevelReader::Reads(type.get<std::string>())) return BonusLevelReader::Read(src, level, path);
    src.Fail(path + ".type", "unknown level type \"" + type.get<std::string>() + "\" (known: " +
                                 LineLevelKind::Names() + ", " + PuzzleLevelReader::kTypes + ", " + DrawLevelReader::kType +
                                 ", " + BonusLevelReader::kSort + ", " + BonusLevelReader::kSets + ")");
}

std::vector<LevelContent> ReadList(const Source& src, const json& root, const char* name) {
    if (!root.contains(name)) src.Fail(name, "missing level list");
    const json& list = root[name];
    Expect(src, list, list.is_array(), name, "an array of levels");
    if (list.empty()) src.Fail(name, "empty level list; it needs at least one level");
    // The family list has a minimum of its own beyond not being empty: two levels are refused,
    // three pass.
    if (std::string(name) == "familyLevels" && list.size() < ContentLoader::kMinFamilyLevels)
        src.Fail(name, "has " + std::to_string(list.size()) + " levels; the family list needs at least " +
                           std::to_string(ContentLoader::kMinFamilyLevels));
    std::vector<LevelContent> levels;
    levels.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) levels.push_back(ReadLevel(src, list[i], Index(name, i)));
    return levels;
}

}  // namespace

// Works on text alone, without opening the level file, so the lists can come from any source.
LevelLists ContentLoader::ParseLevels(const std::string& text, const std::string& fileName, const HasGlyph& hasGlyph) {
    const auto pictures = std::make_shared<PictureLoads>();
    // Holds a plain pointer to the picture loads; `pictures` keeps them alive until the reading
    // here is over.
    const Source src{fileName, hasGlyph, pictures.get()};
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        // Not only a syntax error: a number beyond the double range (1e400) is refused too.
        src.Fail("", std::string("not valid JSON: ") + e.what());
    }
    Expect(src, root, root.is_object(), "", "an object holding the level lists");
    // Needs the root to be an object, hence after the check above, but it sees levels that have
    // not been validated yet.
    DrawLevelReader::ReadAhead(root, fileName, *pictures);
    pictures->Start();
    // Runs before the lists are read, so a misspelt "familylevels" is reported under its own name
    // instead of as a missing "familyLevels".
    for (auto it = root.begin(); it != root.end(); ++it) {
        bool known = false;
        for (const char* name : kLevelListNames) known = known || it.key() == name;
        if (!known) src.Fail(it.key(), "unknown level list");
    }
    LevelLists lists;
    // Lists are read in the order of kLevelListNames, so with faults in two lists the one named
    // first there is reported, wherever it stands in the file.
    for (const char* name : kLevelListNames) lists[name] = ReadList(src, root, name);
    return lists;
}

LevelLists ContentLoader::LoadLevels(const std::string& filePath, const HasGlyph& hasGlyph) {
    // Binary mode hands the parser the bytes as they are stored, with no newline translation.
    std::ifstream in(filePath, std::ios::binary);
    if (!in) throw ContentError(filePath, "", "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseLevels(text.str(), filePath, hasGlyph);
}

}  // namespace smile
