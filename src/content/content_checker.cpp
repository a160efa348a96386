/*
 * Validates a content folder in two stages. The loader reads the level file first, and a fault
 * there ends the work on levels, since the later checks index lists that a failed load can leave
 * empty. Clean lists are then searched for copies, rhythm faults and pairs that return too soon in
 * the orders a player may meet them. These findings go through one object that caps the printed
 * lines but keeps full counts for the report. The remote config is checked in either case.
 */
#include "content/content_checker.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "content/content_error.h"
#include "content/level_rhythm.h"
#include "content/level_sequence.h"
#include "platform/sdk/remote_config.h"

namespace smile {

namespace {

constexpr std::size_t kMaxListed = 20;  // of one kind of fault; the rest are counted

// Serves both as the key under which repeats are counted and as printed text, so CheckRepeats and
// Check must both take it from here; a different wording would read back a count of zero.
std::string RepeatKind() {
    return "pairs met again within " + std::to_string(ContentChecker::kRepeatWindow) + " levels";
}

std::string SlotPath(const LevelSlot& s) { return s.list + "[" + std::to_string(s.index) + "]"; }

// Two emojis that belong together in a level, wherever they stand.
struct Pair {
    std::pair<std::string, std::string> key;
    std::string path;  // of its first emoji
};

// Rows of neighbouring columns are paired, so columns A, B and C give A-B and B-C but not A-C.
// minmax sorts the two emojis, which makes the key the same whichever column holds which. Writing
// c + 1 < size() gives a level without columns no pairs, where size() - 1 would wrap round.
std::vector<Pair> PairsOf(const LevelContent& level, const std::string& levelPath) {
    std::vector<Pair> pairs;
    for (std::size_t c = 0; c + 1 < level.columns.size(); ++c)
        for (std::size_t i = 0; i < level.columns[c].size() && i < level.columns[c + 1].size(); ++i)
            pairs.push_back({std::minmax(level.columns[c][i], level.columns[c + 1][i]),
                             levelPath + ".columns[" + std::to_string(c) + "][" + std::to_string(i) + "]"});
    return pairs;
}

class Findings {
public:
    Findings(std::string file, ContentCheck& out) : file_(std::move(file)), out_(out) {}
    // Counts before it compares: with 25 faults of a kind, 20 are listed and the count still
    // reaches 25.
    void Add(const std::string& kind, const std::string& path, const std::string& reason) {
        if (++counts_[kind] <= kMaxListed) out_.errors.push_back(file_ + ": " + path + ": " + reason);
    }
    std::size_t Count(const std::string& kind) const {
        auto it = counts_.find(kind);
        return it == counts_.end() ? 0 : it->second;
    }
    // Goes after the last Add, as it turns the final counts into lines: 25 faults of a kind give
    // "5 more".
    void NoteUnlisted() const {
        for (const auto& [kind, n] : counts_)
            if (n > kMaxListed) out_.errors.push_back(file_ + ": " + std::to_string(n - kMaxListed) + " more " + kind);
    }

private:
    std::string file_;
    ContentCheck& out_;
    std::map<std::string, std::size_t> counts_;
};

struct Order {
    const char* name;
    std::vector<LevelSlot> slots;
};

// Four simulated sequences, then the TemporaryLevels list by itself. The extra kRepeatWindow
// levels let the end of the main list be compared with its start: for 200 levels, 240 are asked
// for.
std::vector<Order> OrdersOfPlay(const LevelLists& lists) {
    std::map<std::string, std::size_t> sizes;
    for (const auto& [name, levels] : lists) sizes[name] = levels.size();
    const std::size_t simple = sizes["levels"] + ContentChecker::kRepeatWindow;  // and into the wrap
    using O = LevelSequence::Offers;
    std::vector<Order> orders = {
        {"Special-lvls-AB 1, bonus offers taken", LevelSequence::Play(sizes, 3, O::Accepted, simple)},
        {"Special-lvls-AB 1, bonus offers declined", LevelSequence::Play(sizes, 3, O::Declined, simple)},
        {"Special-lvls-AB 0, bonus offers taken", LevelSequence::Play(sizes, 0, O::Accepted, simple)},
        {"Special-lvls-AB 0, bonus offers declined", LevelSequence::Play(sizes, 0, O::Declined, simple)},
        {"TemporaryLevels in list order", {}}};
    for (std::size_t i = 0; i < sizes["TemporaryLevels"]; ++i) orders.back().slots.push_back({"TemporaryLevels", i});
    return orders;
}

void CheckRepeats(const LevelLists& lists, Findings& findings) {
    std::set<std::pair<std::string, std::string>> named;  // (place, earlier level): once over all orders
    for (const Order& order : OrdersOfPlay(lists)) {
        // The position where a pair was last met. It starts empty for each order, because
        // positions from two orders cannot be compared.
        std::map<std::pair<std::string, std::string>, std::size_t> lastMet;
        for (std::size_t pos = 0; pos < order.slots.size(); ++pos) {
            const LevelSlot& slot = order.slots[pos];
            for (const Pair& p : PairsOf(lists.at(slot.list)[slot.index], SlotPath(slot))) {
                // emplace leaves a known pair's old position in place, so the gap has to be taken
                // before that position is overwritten. A pair met at 5 and again at 45 has gap 40
                // and is reported; at 46 the gap is 41 and it passes.
                auto [it, fresh] = lastMet.emplace(p.key, pos);
                const std::size_t gap = pos - it->second;
                it->second = pos;
                if (fresh || gap > ContentChecker::kRepeatWindow) continue;
                const std::string earlier = SlotPath(order.slots[pos - gap]);
                // The same two places can meet in several orders; the first order to show them
                // gives its name to the message.
                if (!named.insert({p.path, earlier}).second) continue;
                findings.Add(RepeatKind(), p.path,
                             "the pair " + p.key.first + " " + p.key.second + " comes again " + std::to_string(gap) +
                                 (gap == 1 ? " level" : " levels") + " after " + earlier + " (" + order.name + "); a pair may come back only after " +
                                 std::to_string(ContentChecker::kRepeatWindow) + " levels");
            }
        }
    }
}

void CheckCopies(const LevelLists& lists, Findings& findings) {
    // Keyed by the whole set of pairs, so a level with its rows shuffled or its two columns
    // swapped still counts as a copy. The first path is kept, and later copies are all reported
    // against it.
    std::map<std::set<std::pair<std::string, std::string>>, std::string> firstWith;
    for (const char* name : ContentLoader::kLevelListNames)
        for (std::size_t i = 0; i < lists.at(name).size(); ++i) {
            const std::string path = SlotPath({name, i});
            std::set<std::pair<std::string, std::string>> keys;
            for (const Pair& p : PairsOf(lists.at(name)[i], path)) keys.insert(p.key);
            // Levels without pairs would share the empty set and be taken for copies of one
            // another.
            if (keys.empty()) continue;
            auto [it, fresh] = firstWith.emplace(keys, path);
            if (!fresh) findings.Add("level copies", path, "has the same pairs as " + it->second);
        }
}

void ReportLists(const LevelLists& lists, ContentCheck& out) {
    out.report.push_back("levels by list and type:");
    for (const char* name : ContentLoader::kLevelListNames) {
        std::map<std::string, std::size_t> byType;
        for (const LevelContent& level : lists.at(name)) ++byType[level.type];
        std::string line = "  " + std::string(name) + ": " + std::to_string(lists.at(name).size());
        for (const auto& [type, n] : byType) line += ", " + type + " " + std::to_string(n);
        out.report.push_back(line);
    }
}

// The draw levels' pictures, drawn by now or waited for: a fault found only in drawing is
// named here, once a picture.
void CheckPictures(const LevelLists& lists, ContentCheck& out) {
    std::set<const PendingPicture*> seen;
    for (const auto& [name, levels] : lists)
        for (const LevelContent& level : levels) {
            if (!level.drawing || !seen.insert(level.drawing.get()).second) continue;
            try {
                level.drawing->Get();
            } catch (const ContentError& e) {
                out.errors.push_back(e.what());
            }
        }
}

// Loads with the loader's own validation; every emoji the font lacks is listed, and the first
// one also named at its place by the loader.
bool Load(const std::string& file, const ContentLoader::HasGlyph& hasGlyph, LevelLists& lists, ContentCheck& out) {
    // The first pass accepts every emoji while noting those without a glyph, so it does not stop
    // at them; the second, with the real test, throws at the first and gives its place. The lists
    // from the first pass are kept then, so the pictures are still checked. If the first pass
    // itself throws, this set holds just the emojis met before the fault.
    std::set<std::string> missing;
    try {
        lists = ContentLoader::LoadLevels(file, [&](const std::string& e) {
            if (!hasGlyph(e)) missing.insert(e);
            return true;
        });
        if (!missing.empty()) ContentLoader::LoadLevels(file, hasGlyph);
    } catch (const ContentError& e) {
        out.errors.push_back(e.what());
    }
    std::string line = "emoji missing from the font:";
    for (const std::string& e : missing) line += " " + e;
    out.report.push_back(missing.empty() ? line + " none" : line);
    CheckPictures(lists, out);
    return out.errors.empty();
}

void CheckRemoteConfig(const std::string& file, ContentCheck& out) {
    // auto makes the list our own, as the loaded config is a temporary that is gone after this
    // statement.
    const auto problems = engine::RemoteConfig::Load(file).problems();
    out.errors.insert(out.errors.end(), problems.begin(), problems.end());
    out.report.push_back(file + ": " + (problems.empty() ? "ok" : std::to_string(problems.size()) + " problems"));
}

}  // namespace

ContentCheck ContentChecker::Check(const std::string& dir, const ContentLoader::HasGlyph& hasGlyph) {
    ContentCheck out;
    const std::string file = dir + "/levels.json";
    LevelLists lists;
    if (Load(file, hasGlyph, lists, out)) {
        Findings findings(file, out);
        CheckRepeats(lists, findings);
        CheckCopies(lists, findings);
        for (const auto& f : LevelRhythm::Faults(lists.at("levels"))) findings.Add("rhythm faults", f.path, f.reason);
        findings.NoteUnlisted();
        ReportLists(lists, out);
        for (const std::string& kind : {RepeatKind(), std::string("level copies"), std::string("rhythm faults")})
            out.report.push_back(kind + ": " + std::to_string(findings.Count(kind)));
        out.report.push_back("longest run of pair levels after level " + std::to_string(LevelRhythm::kPairLevelsFirst) +
                             ": " + std::to_string(LevelRhythm::LongestPairRun(lists.at("levels"))));
    }
    CheckRemoteConfig(dir + "/remote_config.json", out);
    return out;
}

}  // namespace smile
