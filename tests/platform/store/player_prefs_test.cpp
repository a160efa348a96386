/*
 * Checks the static PlayerPrefs calls against an in-memory store. A setter writes to whichever
 * store is installed at that moment, and a getter returns the value only if its kind matches, else
 * the caller's default. UseStore swaps the store behind the calls, which both isolates the tests
 * and is itself tested.
 */
#include <gtest/gtest.h>

#include "platform/store/memory_prefs_store.h"
#include "platform/store/player_prefs.h"

using namespace engine;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // A null store installs a fresh memory store, so no key outlives the test that set it and no
    // teardown is needed.
    void SetUp() override { PlayerPrefs::UseStore(nullptr); }
};

}  // namespace

TEST_F(PlayerPrefsTest, AbsentKeysGiveDefaults) {
    EXPECT_EQ(PlayerPrefs::GetInt("none"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("none", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("none"), 0.f);
    EXPECT_EQ(PlayerPrefs::GetFloat("none", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("none"), "");
    EXPECT_EQ(PlayerPrefs::GetString("none", "x"), "x");
    EXPECT_FALSE(PlayerPrefs::HasKey("none"));
    EXPECT_EQ(PlayerPrefs::KindOf("none"), std::nullopt);
}

// Each kind reads back as itself and as the default through the other two getters.
TEST_F(PlayerPrefsTest, KindDecidesWhichGetterSeesTheValue) {
    PlayerPrefs::SetInt("k", 3);
    EXPECT_EQ(PlayerPrefs::KindOf("k"), "int");
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.f), -1.f);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");

    PlayerPrefs::SetFloat("k", 2.5f);  // a new kind replaces the old value
    EXPECT_EQ(PlayerPrefs::KindOf("k"), "float");
    EXPECT_EQ(PlayerPrefs::GetFloat("k"), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);

    PlayerPrefs::SetString("k", "2026-12-22");
    EXPECT_EQ(PlayerPrefs::KindOf("k"), "string");
    EXPECT_EQ(PlayerPrefs::GetString("k"), "2026-12-22");
    EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.f), -1.f);
    EXPECT_TRUE(PlayerPrefs::HasKey("k"));
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "two");
    PlayerPrefs::DeleteKey("a");
    // Deleting an absent key is allowed and leaves the other keys in place.
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetString("b"), "two");
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, UseStoreSwitchesBackingStore) {
    auto mine = std::make_unique<MemoryPrefsStore>();
    mine->Set("SAVELEVEL", 12);
    // Taken before the move empties `mine`. PlayerPrefs then owns the store, so this pointer is
    // good only until the next UseStore.
    MemoryPrefsStore* raw = mine.get();
    PlayerPrefs::UseStore(std::move(mine));
    EXPECT_EQ(PlayerPrefs::GetInt("SAVELEVEL"), 12);
    PlayerPrefs::SetInt("coins", 5);
    // SAVELEVEL, set directly on the store, plus coins, set through PlayerPrefs.
    EXPECT_EQ(raw->values().size(), 2u);
    PlayerPrefs::UseStore(nullptr);  // back to a fresh memory store
    EXPECT_FALSE(PlayerPrefs::HasKey("SAVELEVEL"));
}
