// The board's economy over long bot runs and port play: every star and every point of
// experience the save holds was paid by a screen that showed it, once. The game logs each
// wallet change, each offer with its amount and each payment; the test reads that ledger back
// and holds it against the save and the counters on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "played_game.h"
#include "save_file.h"

namespace {

struct Offer {
    std::string kind;
    double amount;
};

// What the log says was shown and paid, checked line by line as it is read.
struct Ledger {
    long long stars = 0;
    double experience = 0;
    int levelUps = 0, starPayments = 0, experiencePayments = 0, offlinePayments = 0;

    void Read(const std::string& log) {
        std::istringstream lines(log);
        std::string line;
        std::vector<Offer> offers;
        long long shownIncome = -1, boardStars = 0, boardPaid = 0;
        bool open = false;
        auto settle = [&] {
            if (open) {
                EXPECT_EQ(boardStars, boardPaid) << "stars changed on the board by what no screen paid";
            }
            boardStars = boardPaid = 0;
        };
        while (std::getline(lines, line)) {
            const auto at = line.find("] ");
            if (at == std::string::npos) continue;
            std::istringstream in(line.substr(at + 2));
            std::string w1, w2, w3;
            in >> w1 >> w2;
            if (w1 == "stars" && (w2[0] == '+' || w2[0] == '-')) {
                long long now = 0;
                in >> w3 >> now;
                const long long delta = std::stoll(w2);
                EXPECT_EQ(now, stars + delta) << line;
                stars = now;
                boardStars += delta;
            } else if (w1 == "meta-game" && (w2 == "opened" || w2 == "closed")) {
                settle();
                open = w2 == "opened";
            } else if (w1 == "offer") {
                double amount = 0;
                in >> amount;
                offers.push_back({w2, amount});
            } else if (w1 == "prize" && w2 == "paid") {
                std::string kind;
                double n = 0;
                in >> kind >> n;
                auto shown = std::find_if(offers.begin(), offers.end(), [&](const Offer& o) {
                    return o.kind == kind && (kind == "Skin" || n == o.amount || n == 2 * o.amount);
                });
                EXPECT_NE(shown, offers.end()) << "paid without an offer showing it: " << line;
                if (shown != offers.end()) offers.erase(shown);
                if (kind == "Stars") boardPaid += static_cast<long long>(n), ++starPayments;
            } else if (w1 == "offline" && w2 == "income:") {
                in >> shownIncome;
            } else if (w1 == "offline" && w2 == "income") {
                long long n = 0;
                in >> w3 >> n;
                if (shownIncome >= 0) {
                    EXPECT_EQ(n, shownIncome) << "the income panel paid what it did not show";
                }
                shownIncome = -1;
                boardPaid += n;
                ++offlinePayments;
            } else if (w1 == "experience" && w2[0] == '+') {
                double total = 0;
                in >> w3 >> total;
                EXPECT_NEAR(total, experience + std::stod(w2.substr(1)), 1e-3 * (1 + total)) << line;
                experience = total;
                ++experiencePayments;
            } else if (w1 == "meta" && w2 == "level") {
                // "meta level up to N, experience left E"
                std::string up, to, level, exp, left;
                double rest = 0;
                in >> up >> to >> level >> exp >> left >> rest;
                ++levelUps;
                EXPECT_EQ(std::stoi(level), levelUps + 1) << line;
                EXPECT_LT(rest, experience) << line;
                EXPECT_GE(rest, 0) << line;
                experience = rest;
            }
        }
        settle();
    }
};

class MetaEconomyTest : public PlayedGame {
protected:
    std::filesystem::path Save() const { return dir_ / "d" / "save.db"; }
    static long long Of(const std::map<std::string, long long>& ints, const char* key) {
        const auto it = ints.find(key);
        return it == ints.end() ? 0 : it->second;
    }
    // The save against the ledger of everything logged so far.
    Ledger Check() const {
        Ledger ledger;
        ledger.Read(Log());
        const auto ints = SaveFile::Ints(Save());
        EXPECT_EQ(Of(ints, "STARS"), ledger.stars);
        EXPECT_EQ(Of(ints, "level"), ledger.levelUps);
        return ledger;
    }
    static double PrefFloat(SmileProcess& p, const std::string& key) {
        const json r = p.Command({{"cmd", "pref"}, {"key", key}});
        return r.contains("value") ? r["value"].get<double>() : 0;
    }
    void ScreenIsTheSave(SmileProcess& p, const Ledger& ledger) const {
        EXPECT_EQ(Text(p, "Canvas/starPanel/starCount"), std::to_string(ledger.stars));
        EXPECT_EQ(Pref(p, "STARS"), ledger.stars);
        EXPECT_NEAR(PrefFloat(p, "expAmount"), ledger.experience, 1e-3 * (1 + ledger.experience));
    }
};

}  // namespace

TEST_F(MetaEconomyTest, StarsAndExperienceInTheSaveAreWhatTheScreensPaid) {
    // A charged cup waits on the unlocked board, so chests come from the first visit.
    SaveFile::SetInts(Save(), {{"MetaActivate", 1}, {"emojiInventory", 10}, {"placeSaveplace10", 0}, {"placeSaveTypeplace10", 1}});
    for (const char* seed : {"1", "2", "3"}) {
        {
            SmileProcess bot({"--headless", "--autoplay", "25", "--mistakes", "0.1", "--branch", "meta=1", "--seed", seed,
                              "--data-dir", (dir_ / "d").string()},
                             (dir_ / "stderr.txt").string());
            ASSERT_TRUE(bot.ReadLine(std::chrono::minutes(1)));
            ASSERT_EQ(bot.WaitExit(), 0);
        }
        SCOPED_TRACE(seed);
        Check();
    }
    const Ledger played = Check();
    EXPECT_GT(played.starPayments, 5);
    EXPECT_GT(played.levelUps, 1);
    EXPECT_GT(played.experiencePayments, 20);
    const std::string log = Log();
    for (const char* seen : {"cup released", "top chest opened", "autoplay: meta spins the wheel", "autoplay: meta doubles the prize",
                             "chest reward: Stars", "RV_DOUBLE_CHEST", "RV_SPIN_WHEEL"})
        EXPECT_NE(log.find(seen), std::string::npos) << seen;
    EXPECT_EQ(log.find("[error]"), std::string::npos);

    // Offline income on a board that earns: the panel pays what it shows, even when the clock
    // runs on while it is up.
    SaveFile::SetInts(Save(), {{"placeSaveplace4", 7}, {"placeSaveTypeplace4", 0}, {"placeSaveplace9", 10}, {"placeSaveTypeplace9", 0}});
    auto p = Launch("instant", {"--branch", "meta=1"});
    ScreenIsTheSave(*p, Check());
    // The bot moved the clock on for its cups: past that, an absence the cap pays in full.
    ASSERT_EQ(p->Command({{"cmd", "clock"}, {"advance", 7 * 86400}})["ok"], true);
    Tap(*p, "Canvas/metaButton");
    Step(*p, 1);
    if (Active(*p, "canvasMeta/OfflineMetaIncome")) Tap(*p, "canvasMeta/OfflineMetaIncome/panel/collectButton");
    Step(*p, 0.5);
    Tap(*p, "canvasMeta/backButton");
    Step(*p, 0.5);
    ASSERT_EQ(p->Command({{"cmd", "clock"}, {"advance", 185}})["ok"], true);
    Tap(*p, "Canvas/metaButton");
    Step(*p, 0.5);
    ASSERT_TRUE(Active(*p, "canvasMeta/OfflineMetaIncome"));
    const int shown = std::stoi(Text(*p, "canvasMeta/OfflineMetaIncome/panel/amount"));
    EXPECT_GE(shown, 75);
    ASSERT_EQ(p->Command({{"cmd", "clock"}, {"advance", 600}})["ok"], true);
    Step(*p, 0.5);
    const long long before = Check().stars;
    Tap(*p, "canvasMeta/OfflineMetaIncome/panel/collectButton");
    Step(*p, 0.5);
    const Ledger collected = Check();
    EXPECT_EQ(collected.stars, before + shown);
    EXPECT_EQ(collected.offlinePayments, played.offlinePayments + 2);
    ScreenIsTheSave(*p, collected);
    EXPECT_EQ(Text(*p, "canvasMeta/levelBar/LevelText/number"), std::to_string(collected.levelUps + 1));
}
