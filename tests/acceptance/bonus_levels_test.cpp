// The two bonus levels played through the automation port: the sorting level takes each
// emoji into its group's zone and crosses out the other; the set level crossfades through its
// three sets, one right candidate each, and wins after the third.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "played_game.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// In each set the first three emojis are those the slot shows as set0 to set2, and the fourth is
// the one that completes it. The tests index by these positions, so the order within a set
// matters.
const json kSets = {{"🍎", "🍌", "🍇", "🍓"}, {"🚗", "🚌", "🚲", "🚕"}, {"🐶", "🐱", "🐭", "🐹"}};
const json kGroups = {{"🍎", "🍌", "🍇", "🍓"}, {"🥕", "🥦", "🌽", "🍆"}};

class BonusLevelsPortTest : public PlayedGame {
protected:
    // Puts `level` in place of the first simple level, the one a new player starts on, and
    // launches on that content. The copy into the pictures folder does not overwrite, so a second
    // call within one test would throw.
    std::unique_ptr<SmileProcess> LaunchWith(const json& level) {
        const fs::path content = dir_ / "content";
        fs::create_directories(content);
        fs::copy(fs::path(SMILE_DATA_DIR) / "pictures", content / "pictures", fs::copy_options::recursive);
        json levels = content_;
        levels["levels"][0] = level;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the program starts.
        std::ofstream(content / "levels.json") << levels.dump(1);
        return Launch("nofill", {"--content-dir", content.string()});
    }
    static std::string Sprite(SmileProcess& p, const std::string& path) { return Get(p, path)["object"].value("sprite", ""); }
    static void DragTo(SmileProcess& p, const std::string& from, const std::string& to) {
        const json r = p.Command({{"cmd", "drag"}, {"from", from}, {"to", to}, {"seconds", 0.3}});
        ASSERT_EQ(r["ok"], true) << r;
    }
    // The candidate that shows the fourth emoji of `set`, or one that does not.
    static std::string Candidate(SmileProcess& p, int set, bool right) {
        // Takes the first active candidate for which "shows the fourth emoji" equals `right`. With
        // set 1 and right true that is the one showing 🚕; with right false, the first showing
        // anything else. An empty path means none matched.
        for (int i = 1; i <= 3; ++i) {
            std::string path = "Canvas/bonusField2/candidates/Smile";
            path += std::to_string(i);
            if (Active(p, path) && (Sprite(p, path) == kSets[set][3].get<std::string>()) == right) return path;
        }
        return "";
    }
};

}  // namespace

TEST_F(BonusLevelsPortTest, TheSetLevelCrossfadesThroughItsThreeSets) {
    auto p = LaunchWith({{"type", "BonusLevelManager2"}, {"sets", kSets}});
    const std::string slot = "Canvas/bonusField2/ItemSlot2";
    ASSERT_TRUE(Active(*p, slot));
    EXPECT_EQ(Sprite(*p, slot + "/set0"), "🍎");
    DragTo(*p, Candidate(*p, 1, true), slot);  // the taxi does not complete the fruit
    EXPECT_TRUE(Active(*p, "Canvas/bonusField2/failed")) << "the red cross";
    Step(*p, 0.6);
    EXPECT_EQ(Sprite(*p, slot + "/set0"), "🍎") << "a wrong candidate changes nothing";

    // Only sets 0 and 1 have a successor to compare with, so the third is played after the loop.
    // At 0.8 s the old sprite must still be there; by 1.4 s all three places must show the next
    // set.
    for (int set = 0; set < 2; ++set) {
        DragTo(*p, Candidate(*p, set, true), slot);
        Step(*p, 0.8);
        EXPECT_EQ(Sprite(*p, slot + "/set0"), kSets[set][0].get<std::string>()) << "still fading";
        Step(*p, 0.6);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(Sprite(*p, slot + "/set" + std::to_string(c)), kSets[set + 1][c].get<std::string>());
    }
    EXPECT_EQ(Pref(*p, "SAVELEVEL"), -1);
    DragTo(*p, Candidate(*p, 2, true), slot);
    // Read without a step after the drag: progress is stored at the drop, while the win panel is
    // looked for only 1.6 s later.
    EXPECT_EQ(Pref(*p, "SAVELEVEL"), 1);
    Step(*p, 1.6);
    EXPECT_TRUE(Active(*p, "Canvas/greenWin"));
}

TEST_F(BonusLevelsPortTest, TheSortingLevelTakesEachEmojiIntoItsGroupsZone) {
    auto p = LaunchWith({{"type", "BonusLevelManager1"}, {"groups", kGroups}});
    const std::string field = "Canvas/bonusField1";
    // Six right placements must win, although the two groups hold eight emojis.
    for (int placed = 0; placed < 6; ++placed) {
        const json waiting = p->Command({{"cmd", "dump"}, {"path", field + "/ItemSlot"}})["objects"][0]["children"];
        ASSERT_EQ(waiting.size(), 1u);
        const std::string emoji = waiting[0]["path"], name = waiting[0]["name"];
        // A name starting with 'f' marks the first group, whose zone is P1; the others belong in
        // P2.
        const bool first = name[0] == 'f';
        // One wrong drop, in the first round only. The emoji returns to the slot under the same
        // path, so the drag below can use it again.
        if (placed == 0) {
            DragTo(*p, emoji, field + (first ? "/P2" : "/P1"));
            EXPECT_TRUE(Active(*p, field + "/failed"));
            EXPECT_TRUE(Active(*p, emoji)) << "it waits in the item slot again";
        }
        DragTo(*p, emoji, field + (first ? "/P1" : "/P2"));
    }
    Step(*p, 0.1);
    EXPECT_EQ(Pref(*p, "SAVELEVEL"), 1);
    Step(*p, 1.6);
    EXPECT_TRUE(Active(*p, "Canvas/greenWin"));
}
