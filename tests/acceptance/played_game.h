#pragma once
// The real program with the shipped levels, played through its automation port as a player
// would: launched headless on a fresh data folder, the field read from `dump`, lines drawn
// with `drag`. On a failure the game's log and the program's stderr are printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "scratch_dir.h"
#include "smile_process.h"

class PlayedGame : public ::testing::Test {
protected:
    using json = nlohmann::json;
    static constexpr const char* kField = "Levels/fields";

    struct Slot {
        std::string path, emoji;
        double x = 0, y = 0;
    };

    PlayedGame() {
        std::ifstream levels(std::string(SMILE_DATA_DIR) + "/levels.json");
        content_ = json::parse(levels);
    }
    void TearDown() override {
        if (!HasFailure()) return;
        std::ifstream err(dir_ / "stderr.txt");
        std::cerr << "---- game.log ----\n" << Log() << "---- program stderr ----\n" << err.rdbuf() << "\n------------------------\n";
    }

    // Headless with the given ad mode ("instant": every ad fills on the next frames; "nofill":
    // none ever loads, so nothing comes between the levels).
    std::unique_ptr<SmileProcess> Launch(const std::string& ads, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"--headless", "--control", "--ads", ads, "--data-dir", (dir_ / "d").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto p = std::make_unique<SmileProcess>(args, (dir_ / "stderr.txt").string());
        Step(*p, 1);  // the publisher reports ready, the first level deals, the ads load
        return p;
    }
    // Writes `content` as the levels of a content folder holding everything else as shipped
    // (pictures), for --content-dir.
    std::string WriteContent(const json& content) const {
        const auto dir = dir_ / "content";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "levels.json", std::ios::binary) << content.dump(1);
        for (const auto& entry : std::filesystem::directory_iterator(SMILE_DATA_DIR))
            if (entry.is_directory())
                std::filesystem::copy(entry.path(), dir / entry.path().filename(), std::filesystem::copy_options::recursive);
        return dir.string();
    }
    std::string Log() const {
        std::ifstream in(dir_ / "d" / "game.log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Logged(const std::string& text, std::size_t from = 0) const { return Log().find(text, from) != std::string::npos; }

    // ---- commands ----
    static void Step(SmileProcess& p, double seconds) {
        ASSERT_EQ(p.Command({{"cmd", "step"}, {"seconds", seconds}})["ok"], true);
    }
    static void Tap(SmileProcess& p, const std::string& path) {
        const json r = p.Command({{"cmd", "tap"}, {"path", path}});
        ASSERT_EQ(r["ok"], true) << r;
    }
    static json Get(SmileProcess& p, const std::string& path) { return p.Command({{"cmd", "get"}, {"path", path}}); }
    static bool Active(SmileProcess& p, const std::string& path) {
        const json r = Get(p, path);
        return r["ok"] == true && r["object"]["active"] == true;
    }
    static int Pref(SmileProcess& p, const std::string& key) {
        const json r = p.Command({{"cmd", "pref"}, {"key", key}});
        return r.contains("value") ? r["value"].get<int>() : -1;
    }
    static std::string Text(SmileProcess& p, const std::string& path) { return Get(p, path)["object"].value("text", ""); }

    // ---- the field ----
    static std::vector<Slot> Slots(SmileProcess& p) {
        std::vector<Slot> out;
        CollectSlots(p.Command({{"cmd", "dump"}, {"path", kField}})["objects"], out);
        return out;
    }
    static std::string PathOf(const std::vector<Slot>& slots, const std::string& emoji) {
        for (const Slot& s : slots)
            if (s.emoji == emoji) return s.path;
        ADD_FAILURE() << emoji << " is not on the field";
        return "";
    }
    // Draws pair `pair` of simple level `level` from column `from` to column `to`: to its
    // partner, or to the next pair's.
    void Join(SmileProcess& p, int level, int pair, bool rightPartner = true, int from = 0, int to = 1) {
        const json& columns = content_["levels"][level]["columns"];
        const int partner = rightPartner ? pair : (pair + 1) % static_cast<int>(columns[to].size());
        const auto slots = Slots(p);
        const json r = p.Command({{"cmd", "drag"},
                                  {"from", PathOf(slots, columns[from][pair])},
                                  {"to", PathOf(slots, columns[to][partner])},
                                  {"seconds", 0.3}});
        ASSERT_EQ(r["ok"], true) << r;
    }
    // Joins every pair of a two-column simple level.
    void Solve(SmileProcess& p, int level) {
        for (int i = 0; i < Pairs(level); ++i) Join(p, level, i);
    }
    int Pairs(int level) const { return static_cast<int>(content_["levels"][level]["columns"][0].size()); }

    ScratchDir dir_;
    json content_;

private:
    static void CollectSlots(const json& objects, std::vector<Slot>& out) {
        for (const auto& o : objects) {
            if (o.value("tag", "") == "Smile" && o.contains("sprite"))
                out.push_back({o["path"], o["sprite"], o["world"][0], o["world"][1]});
            CollectSlots(o["children"], out);
        }
    }
};
