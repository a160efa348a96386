/*
 * Reads one puzzle level from JSON into a LevelContent, reporting a bad field through the
 * LevelSource together with its path. Reads tells whether a type belongs here, and Read then picks
 * the constructor reader or the one shared by the other three types. Each reader first rejects
 * unknown fields, then reads the emojis, then checks them against one another.
 */
#include "content/puzzle_level_reader.h"

#include <algorithm>
#include <map>

namespace smile {

using nlohmann::json;

namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// The string check comes before the conversion, which would otherwise throw the JSON library's own
// error without the level's path.
std::string ReadEmoji(const LevelSource& src, const json& v, const std::string& path) {
    src.Expect(v, v.is_string(), path, "an emoji string");
    const std::string emoji = v.get<std::string>();
    if (!src.hasGlyph(emoji)) src.Fail(path, "the emoji font has no glyph for " + Quoted(emoji));
    return emoji;
}

// Returns a reference into `level`, so no copy is made and `level` must outlive it. The lookup on
// a const object needs the key to exist, so this relies on Fail not returning.
const json& Field(const LevelSource& src, const json& level, const std::string& path, const char* key,
                  const char* what) {
    if (!level.contains(key)) src.Fail(LevelSource::Member(path, key), std::string("missing field (") + what + ")");
    return level[key];
}

// The count must match exactly: with a count of 3, lists of 2 and of 4 are both refused. Later
// code can therefore index the result up to count - 1.
std::vector<std::string> ReadEmojis(const LevelSource& src, const json& level, const std::string& path,
                                    const char* key, std::size_t count, const char* what) {
    const std::string listPath = LevelSource::Member(path, key);
    const json& list = Field(src, level, path, key, what);
    src.Expect(list, list.is_array(), listPath, "an array of emoji strings");
    if (list.size() != count)
        src.Fail(listPath, "has " + std::to_string(list.size()) + " emojis; this level type needs exactly " +
                               std::to_string(count));
    std::vector<std::string> emojis;
    for (std::size_t i = 0; i < list.size(); ++i) emojis.push_back(ReadEmoji(src, list[i], LevelSource::Index(listPath, i)));
    return emojis;
}

// `named` pairs each emoji with where it stands, for the message.
void CheckDistinct(const LevelSource& src, const std::vector<std::pair<std::string, std::string>>& named,
                   const std::string& path) {
    // Maps each emoji to its first place. A failed emplace leaves that entry alone, so for the
    // list A, B, A the failure is reported at index 2 and the message points back to index 0.
    std::map<std::string, std::string> seenAt;
    for (const auto& [emoji, where] : named)
        if (auto [it, fresh] = seenAt.emplace(emoji, where); !fresh)
            src.Fail(LevelSource::Member(path, where), Quoted(emoji) + " is already used at " + it->second +
                                             "; each emoji may appear only once in a level");
}

// The places are relative to the level; CheckDistinct puts the level's path in front of the one it
// reports.
std::vector<std::pair<std::string, std::string>> Named(const std::vector<std::string>& emojis, const char* key) {
    std::vector<std::pair<std::string, std::string>> named;
    for (std::size_t i = 0; i < emojis.size(); ++i) named.emplace_back(emojis[i], LevelSource::Index(key, i));
    return named;
}

// Takes "type" without a check, so the caller must have made sure it is there and is a string.
LevelContent ReadEmojiLevel(const LevelSource& src, const json& level, const std::string& path, std::size_t count) {
    src.RejectUnknownFields(level, path, {"type", "emojis", "tutor"});
    LevelContent content;
    content.type = level["type"].get<std::string>();
    content.emojis = ReadEmojis(src, level, path, "emojis", count, "the level's emojis");
    CheckDistinct(src, Named(content.emojis, "emojis"), path);
    content.tutor = src.ReadFlag(level, "tutor", path);
    return content;
}

// Needs exactly two answers, which the count passed to ReadEmojis guarantees.
void CheckAnswer(const LevelSource& src, const LevelContent& content, const std::string& path) {
    for (std::size_t i = 0; i < content.answer.size(); ++i)
        if (std::find(content.emojis.begin(), content.emojis.end(), content.answer[i]) == content.emojis.end())
            src.Fail(LevelSource::Index(LevelSource::Member(path, "answer"), i),
                     Quoted(content.answer[i]) + " is not one of the parts; the answer names two of them");
    // The answers repeat parts by design and so stay out of CheckDistinct; a doubled answer has to
    // be caught here.
    if (content.answer[0] == content.answer[1])
        src.Fail(LevelSource::Member(path, "answer"), "names " + Quoted(content.answer[0]) + " twice; the answer is two different parts");
}

LevelContent ReadConstructorLevel(const LevelSource& src, const json& level, const std::string& path) {
    src.RejectUnknownFields(level, path, {"type", "target", "parts", "answer", "tutor"});
    LevelContent content;
    content.type = "ConstructorLevelManager";
    content.target = ReadEmoji(src, Field(src, level, path, "target", "the emoji the parts make"), LevelSource::Member(path, "target"));
    content.emojis = ReadEmojis(src, level, path, "parts", PuzzleLevelReader::kConstructorParts, "the parts to pick from");
    auto named = Named(content.emojis, "parts");
    // The target goes first, so a part equal to it is reported at the part, with the target as the
    // earlier use.
    named.insert(named.begin(), {content.target, "target"});
    CheckDistinct(src, named, path);
    content.answer = ReadEmojis(src, level, path, "answer", 2, "the two parts that make the target");
    CheckAnswer(src, content, path);
    content.tutor = src.ReadFlag(level, "tutor", path);
    return content;
}

}  // namespace

// A type added here also needs a branch in Read, or it is read as a drag level with kDragEmojis
// emojis.
bool PuzzleLevelReader::Reads(const std::string& type) {
    return type == "ShadowLevelManager" || type == "HalfLevelManager" || type == "MemoLevelManager" ||
           type == "ConstructorLevelManager";
}

// Call this after Reads has accepted the type: any name other than the constructor's falls through
// to the plain emoji reader.
LevelContent PuzzleLevelReader::Read(const LevelSource& src, const json& level, const std::string& path) {
    const std::string type = level["type"].get<std::string>();
    if (type == "ConstructorLevelManager") return ReadConstructorLevel(src, level, path);
    return ReadEmojiLevel(src, level, path, type == "MemoLevelManager" ? kMemoPairs : kDragEmojis);
}

}  // namespace smile
