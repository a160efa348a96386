// IQ titles: the win panel's status, the meta screens' status and the meta fail screen.
#include <gtest/gtest.h>

#include "game_flow/fail_screen.h"
#include "game_flow/status.h"
#include "support/game_flow_scene.h"

using namespace smile;
using engine::PlayerPrefs;

namespace {

// Drives the win panel's StatusOld, which keeps the title's number and its percentage under two
// keys. The helpers read the store and the panel separately, because the store changes at once and
// the panel follows over time.
class StatusOldTest : public GameFlowScene {
protected:
    void SetUp() override { mm->status->SetActive(true); }
    // Writes only to the store; the panel picks the values up on the next AddStatus or FailEffect.
    void Saved(int title, int percent) {
        PlayerPrefs::SetInt(kNumStatus, title);
        PlayerPrefs::SetInt(kPerCurStatus, percent);
    }
    int Title() const { return PlayerPrefs::GetInt(kNumStatus); }
    int Percent() const { return PlayerPrefs::GetInt(kPerCurStatus); }
    std::string ShownTitle() const { return statusOld->_curTextStatus->text; }
    std::string ShownPercent() const { return statusOld->_curPerStatus->text; }
    bool FierPlaying() const { return mm->fier->GetChild(2)->GetComponent<engine::ParticleSystem>()->isPlaying(); }
};

}  // namespace

TEST_F(StatusOldTest, AWinRisesByTitleNotByTheAmountAsked) {
    struct Case {
        int title, rise;
    };
    // The cases sit on the edges of the bands: 10 for titles 0 and 1, 5 from 2 to 23, and 1 from
    // 24 on. Title 2 at 20 percent therefore goes to 25, although 10 was asked for.
    for (Case c : {Case{0, 10}, Case{1, 10}, Case{2, 5}, Case{5, 5}, Case{23, 5}, Case{24, 1}, Case{29, 1}}) {
        SCOPED_TRACE(c.title);
        Saved(c.title, 20);
        statusOld->AddStatus(10, false);
        EXPECT_EQ(Percent(), 20 + c.rise);
        EXPECT_EQ(Title(), c.title);
        EXPECT_EQ(ShownTitle(), kStatusTitles[c.title]);
    }
}

TEST_F(StatusOldTest, FirstWinFillsTheBarFromZeroToTen) {
    statusOld->AddStatus(10, false);
    EXPECT_EQ(ShownTitle(), "Baby");
    // The panel starts from the percentage before the win and then counts up, so right after the
    // call it still shows 0%.
    EXPECT_EQ(ShownPercent(), "0%");
    Run(0.5f);
    EXPECT_GT(statusOld->_curFillInd->fillAmount(), 0.f);  // the percentage counts up with the bar
    Run(0.6f);
    EXPECT_FLOAT_EQ(statusOld->_curFillInd->fillAmount(), 0.1f);
    EXPECT_EQ(ShownPercent(), "10%");
    EXPECT_FALSE(StatusOld::morethan100);
}

TEST_F(StatusOldTest, TenthWinTakesTheNextTitle) {
    // Title 0 rises by 10 a win, so ten wins make exactly 100. Running 1.1 seconds after each lets
    // the bar finish before the next win.
    for (int win = 1; win <= 10; ++win) {
        statusOld->AddStatus(10, false);
        Run(1.1f);
    }
    EXPECT_TRUE(StatusOld::morethan100);
    EXPECT_TRUE(FierPlaying());
    // The full bar is celebrated first; the panel is checked for the new title, emoji and empty
    // bar only after this extra time.
    Run(0.7f);
    EXPECT_EQ(Title(), 1);
    EXPECT_EQ(Percent(), 0);
    EXPECT_EQ(ShownTitle(), "Newbie");
    EXPECT_EQ(statusOld->_curImageStatus->sprite, statusOld->_emojiStatus[1]);
    EXPECT_EQ(statusOld->_curFillInd->fillAmount(), 0.f);
}

TEST_F(StatusOldTest, RewardedRiseStopsAtAHundredAndTheLastTitleStays) {
    struct Case {
        int title, percent, add;
        int nextTitle;
    };
    // What would go beyond 100 % is lost; past the last title the bar just fills again.
    for (Case c : {Case{3, 80, 50, 4}, Case{29, 95, 30, 29}}) {
        SCOPED_TRACE(c.title);
        Saved(c.title, c.percent);
        // With true the amount is taken as given: the rise by title would bring title 3 from 80
        // only to 85.
        statusOld->AddStatus(c.add, true);
        // Checked before any time has run: the store holds 100 first, and the move to the next
        // title with 0 percent follows within 1.1 seconds.
        EXPECT_EQ(Percent(), 100);
        EXPECT_TRUE(StatusOld::morethan100);
        Run(1.1f);
        EXPECT_EQ(Title(), c.nextTitle);
        EXPECT_EQ(Percent(), 0);
    }
}

// A fail before the session's first win: the bar has not been filled by any win yet.
TEST_F(StatusOldTest, FailPanelShowsTheStoredStatusFromItsFirstFrame) {
    Saved(5, 40);
    mm->FailEffect();
    EXPECT_EQ(ShownTitle(), "Smart");
    // Looks at consecutive frames, since a bar that counted up from zero would show a lower value
    // in the first ones.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(ShownPercent(), "40%");
        EXPECT_FLOAT_EQ(statusOld->_curFillInd->fillAmount(), 0.4f);
        Run(1 / 60.f);
    }
    // Showing the status on a fail must not change what is stored.
    EXPECT_EQ(Title(), 5);
    EXPECT_EQ(Percent(), 40);
}

namespace {

// Wires a Status with its two sets of images and texts, one for the win side and one for the fail
// side. One AddStatus has to bring both up to date.
class MetaStatusTest : public GameFixture {
protected:
    MetaStatusTest() {
        using engine::GameObject;
        GameObject* root = GameObject::Create("winScreen");
        status = root->AddComponent<Status>();
        auto image = [&](const char* n) { return GameObject::Create(n, root)->AddComponent<engine::Image>(); };
        auto text = [&](const char* n) { return GameObject::Create(n, root)->AddComponent<engine::Text>(); };
        status->_curImageStatus = image("image");
        status->_curImageStatusFail = image("imageFail");
        status->_curTextStatus = text("title");
        status->_curTextStatusFail = text("titleFail");
        status->_curPerStatus = text("percent");
        status->_curPerStatusFail = text("percentFail");
        status->_curFillInd = image("fill");
        status->_curFillIndFail = image("fillFail");
        // Pushed in the order of the titles, so a title's number is also the index of its emoji.
        for (const char* t : kStatusTitles) status->_emojiStatus.push_back(engine::Sprite::Emoji(t));
    }
    Status* status = nullptr;
};

}  // namespace

TEST_F(MetaStatusTest, FullBarMovesTheTitleAndKeepsTheRest) {
    PlayerPrefs::SetInt(kNumStatus, 4);
    PlayerPrefs::SetInt(kPerCurStatus, 90);
    status->AddStatus(30);
    EXPECT_EQ(PlayerPrefs::GetInt(kNumStatus), 5);
    // 90 + 30 is 120: the title moves up by one and the 20 beyond 100 is kept, where StatusOld
    // would drop it.
    EXPECT_EQ(PlayerPrefs::GetInt(kPerCurStatus), 20);
    // This class shows its titles in capitals; StatusOld shows the same title 5 as "Smart".
    for (engine::Text* t : {status->_curTextStatus.get(), status->_curTextStatusFail.get()}) EXPECT_EQ(t->text, "SMART");
    for (engine::Text* t : {status->_curPerStatus.get(), status->_curPerStatusFail.get()}) EXPECT_EQ(t->text, "20%");
    Run(1.1f);
    EXPECT_FLOAT_EQ(status->_curFillIndFail->fillAmount(), 0.2f);

    // The last title has nothing above it.
    PlayerPrefs::SetInt(kNumStatus, 29);
    PlayerPrefs::SetInt(kPerCurStatus, 90);
    status->AddStatus(30);
    EXPECT_EQ(PlayerPrefs::GetInt(kNumStatus), 29);
    EXPECT_EQ(status->_curTextStatus->text, "SMILING");
}

TEST_F(MetaStatusTest, FailScreenFadesInAndPopsTheStatus) {
    using engine::GameObject;
    GameObject* screen = GameObject::Create("failScreen");
    auto* fail = screen->AddComponent<FailScreen>();
    GameObject* dim = GameObject::Create("background", screen);
    dim->SetActive(false);
    fail->background = dim->AddComponent<engine::Image>();
    fail->status = status;
    GameObject* panel = GameObject::Create("statusPanel", screen);
    // A size other than one, so the checks can tell a pop back to the panel's own size from a pop
    // to one.
    panel->transform()->SetLocalScale({2, 2, 1});
    fail->statusPanel = panel->transform();
    PlayerPrefs::SetInt(kNumStatus, 2);
    PlayerPrefs::SetInt(kPerCurStatus, 35);

    fail->ActivateFailScreen();
    EXPECT_TRUE(dim->activeSelf());
    // The panel is shrunk to nothing within the call and grows back during the run below, while
    // the texts and the bar are right at once.
    EXPECT_EQ(panel->transform()->localScale(), engine::Vector3::zero());
    EXPECT_EQ(status->_curTextStatusFail->text, "THINKER");
    EXPECT_FLOAT_EQ(status->_curFillInd->fillAmount(), 0.35f);
    Run(0.6f);
    EXPECT_EQ(fail->background->color, (engine::Color{0.25f, 0.24f, 0.24f, 0.8f}));
    EXPECT_EQ(panel->transform()->localScale(), (engine::Vector3{2, 2, 1}));

    fail->DeactivateFailScreen();
    // The dimmer is checked after the fade has had its time, since it has to stay active while it
    // fades.
    Run(0.6f);
    EXPECT_FALSE(dim->activeSelf());
    EXPECT_EQ(panel->transform()->localScale(), (engine::Vector3{2, 2, 1}));
}
