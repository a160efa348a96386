// The stars wallet and the bursts of flying stars.
#include <gtest/gtest.h>

#include "game_flow/pool_mono.h"
#include "game_flow/pool_stars_ui.h"
#include "game_flow/star_count.h"
#include "game_flow/star_ui.h"
#include "platform/core/transform.h"
#include "platform/render/ui/text.h"
#include "support/game_fixture.h"

using namespace smile;
using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Builds counters and star pools by hand in the fixture's world. The wallet tests go through the
// store, the burst tests through timed frames.
class StarsTest : public GameFixture {
protected:
    StarCount* Counter(const char* name) {
        GameObject* obj = GameObject::Create(name);
        // The Text goes on before the StarCount, so it is already there when the counter is added
        // and shows the balance.
        obj->AddComponent<engine::Text>();
        return obj->AddComponent<StarCount>();
    }
    static std::string Shows(const StarCount* c) { return c->text->text; }

    // A pool object with an inactive star template under it; nothing awake until Start.
    PoolStarsUI* Pool(int count, bool autoExpand) {
        // Lives until the function returns, by which time the count, the template and both points
        // are filled in. The pool needs them when it wakes.
        engine::World::BuildScope scope(world);
        GameObject* root = GameObject::Create("stars");
        GameObject* star = GameObject::Create("star", root);
        star->AddComponent<StarUI>()->radius = 0.5f;
        star->SetActive(false);
        GameObject* from = GameObject::Create("point", root);
        GameObject* to = GameObject::Create("movePoint", root);
        // The end of the flight; finished stars are expected to rest at exactly this position.
        to->transform()->SetPosition({4, 6, 0});
        auto* pool = root->AddComponent<PoolStarsUI>();
        pool->poolCount = count;
        pool->autoExpand = autoExpand;
        pool->_template = star->GetComponent<StarUI>();
        pool->point = from->transform();
        pool->movePoint = to->transform();
        return pool;
    }
    int nexts = 0;
};

}  // namespace

TEST_F(StarsTest, WalletKeepsTheBalanceInTheStore) {
    StarCount* counter = Counter("stars");
    EXPECT_EQ(Shows(counter), "0");
    counter->AddStars(10, false);
    EXPECT_EQ(PlayerPrefs::GetInt(kStars), 10);
    EXPECT_EQ(Shows(counter), "10");
    counter->AddRevard();
    counter->DelStars(30);
    // 10 from the first add, 100 from AddRevard, less 30, leaves 80.
    EXPECT_EQ(counter->stars(), 80);
    EXPECT_EQ(Shows(counter), "80");
    counter->DelStars(100);  // callers test the balance first; the wallet does not
    EXPECT_EQ(counter->stars(), -20);
}

TEST_F(StarsTest, TheCounterActivatedLastTakesTheChanges) {
    StarCount* first = Counter("first");
    StarCount* second = Counter("second");
    EXPECT_EQ(StarCount::_instance(), second);
    StarCount::_instance()->AddStars(25, false);
    EXPECT_EQ(Shows(second), "25");
    // A counter that is not the current instance keeps its old text; it catches up with the stored
    // balance when it is activated again, as below.
    EXPECT_EQ(Shows(first), "0");
    first->gameObject()->SetActive(false);
    first->gameObject()->SetActive(true);
    EXPECT_EQ(StarCount::_instance(), first);
    EXPECT_EQ(Shows(first), "25");
}

TEST_F(StarsTest, AnimatedAddPulsesTheCounterBackToItsSize) {
    StarCount* counter = Counter("stars");
    counter->text->color = engine::Color::red();
    counter->AddStars(5, true);
    Run(0.4f);
    // The pulse is near its peak of 1.2 after 0.4 seconds and must be back at exactly one by 0.65
    // seconds, so repeated adds cannot leave the counter larger.
    EXPECT_NEAR(counter->transform()->localScale().x, 1.2f, 0.01f);
    Run(0.25f);
    EXPECT_EQ(counter->transform()->localScale(), engine::Vector3::one());
}

TEST_F(StarsTest, BurstRaisesNextOnceAfterItsLastStar) {
    PoolStarsUI* pool = Pool(3, false);
    pool->Next.Add({this, "Next"}, [this] { ++nexts; });
    pool->CreateParticle();
    ASSERT_EQ(pool->_stars.size(), 3u);
    for (const auto& star : pool->_stars) EXPECT_TRUE(star->gameObject()->activeSelf());
    // The two runs bracket the end of a three-star burst: Next is still silent at 0.95 seconds and
    // has been raised once by 1.05.
    Run(0.95f);
    EXPECT_EQ(nexts, 0);
    Run(0.1f);
    EXPECT_EQ(nexts, 1);
    // _stars holds only the stars in flight, while the inner pool keeps every star it made,
    // switched off, for the next burst.
    EXPECT_TRUE(pool->_stars.empty());
    for (const auto& star : pool->_pool->_pool) {
        EXPECT_FALSE(star->gameObject()->activeSelf());
        EXPECT_EQ(star->transform()->position(), (engine::Vector3{4, 6, 0}));
        // A star's Finish handlers must go with its flight, or a reused star would also report to
        // the burst before.
        EXPECT_TRUE(star->Finish.empty());
    }
    Run(1.f);
    EXPECT_EQ(nexts, 1);
}

TEST_F(StarsTest, EmptyBurstDoesNothing) {
    PoolStarsUI* pool = Pool(0, false);
    pool->Next.Add({this, "Next"}, [this] { ++nexts; });
    pool->CreateParticle();
    Run(2.f);
    // With no star there is no last star, so Next is not raised at all. Code that waits for Next
    // must not start an empty burst.
    EXPECT_EQ(nexts, 0);
    EXPECT_TRUE(pool->_pool->_pool.empty());
}

TEST_F(StarsTest, SecondBurstInFlightGrowsThePoolOnlyWhenAllowed) {
    struct Case {
        bool autoExpand;
        std::size_t poolSize;
        std::size_t inFlight;
    };
    // Three stars are still flying when the second burst asks for three more. With growth that
    // makes 6 in the pool and 6 in flight; without it both stay at 3.
    for (Case c : {Case{true, 6, 6}, Case{false, 3, 3}}) {
        SCOPED_TRACE(c.autoExpand);
        PoolStarsUI* pool = Pool(3, c.autoExpand);
        pool->CreateParticle();
        // Shorter than a flight, so the first burst still holds all its stars.
        Run(0.3f);
        pool->CreateParticle();  // without growth it stops at the first missing star
        EXPECT_EQ(pool->_pool->_pool.size(), c.poolSize);
        EXPECT_EQ(pool->_stars.size(), c.inFlight);
    }
}

TEST_F(StarsTest, PoolHandsOutItsFirstFreeElementInCreationOrder) {
    GameObject* container = GameObject::Create("container");
    GameObject* prefab = GameObject::Create("star");
    auto* templateStar = prefab->AddComponent<StarUI>();
    PoolMono<StarUI> pool(templateStar, 2, container->transform());
    ASSERT_EQ(container->childCount(), 2);
    EXPECT_EQ(container->GetChild(0)->name, "star(Clone)");

    StarUI* first = pool.GetFreeElement();
    EXPECT_EQ(first, pool._pool[0].get());
    EXPECT_FALSE(first->gameObject()->activeSelf());  // the caller activates it
    // An element counts as free while it is inactive. Handing it out does not reserve it, so the
    // caller has to activate it before asking for the next one.
    first->gameObject()->SetActive(true);
    EXPECT_EQ(pool.GetFreeElement(), pool._pool[1].get());
    pool._pool[1]->gameObject()->SetActive(true);

    StarUI* none = nullptr;
    EXPECT_FALSE(pool.HasFreeElement(none));
    // With every element active and growth off the answer is null, which callers must be ready
    // for. Once growth is allowed, the same request adds a third element.
    EXPECT_EQ(pool.GetFreeElement(), nullptr);
    pool.SetAutoExpand(true);
    EXPECT_NE(pool.GetFreeElement(), nullptr);
    EXPECT_EQ(pool._pool.size(), 3u);
}
