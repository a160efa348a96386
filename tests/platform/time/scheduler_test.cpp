// Delayed calls and routines against what happens to their owner: each kind of work either
// survives the change or dies with it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/world.h"
#include "platform/time/time.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

// Adds no behaviour of its own, so what the tests count comes from the work they start on it.
class Worker : public ComponentOf<Worker, Behaviour> {
public:
    ENGINE_COMPONENT(Worker)
};

// The order must match kChangeNames, which NameOf indexes by the enumerator's value; the same
// holds for Work and kWorkNames.
enum class Change { None, Deactivate, Disable, Destroy, FreezeTime };
enum class Work { Delayed, ZeroDelay, Repeating, WaitSeconds, WaitRealtime, NextFrame };

// Starts `work` on the worker; each run of it adds one to `runs`.
void Begin(Work work, Worker& w, int& runs) {
    // Holds the counter by reference, so `runs` has to stay alive for as long as the world is
    // stepped.
    auto count = [&runs] { ++runs; };
    switch (work) {
        case Work::Delayed: w.Invoke("Later", 0.5f, count); break;
        case Work::ZeroDelay: w.Invoke("Now", 0, count); break;
        case Work::Repeating: w.InvokeRepeating("Tick", 0.25f, 0.25f, count); break;
        case Work::WaitSeconds:
            // The counter goes in as a parameter and not as a capture: a coroutine's frame copies
            // its parameters, while a lambda's captures stay in the closure, a temporary that is
            // gone by the time the routine resumes.
            w.StartCoroutine([](std::function<void()> c) -> Coroutine {
                for (;;) {
                    // Waits before counting, so four frames of 0.25 s give four runs and starting
                    // the routine adds none.
                    co_await WaitForSeconds(0.25f);
                    c();
                }
            }(count));
            break;
        case Work::WaitRealtime:
            w.StartCoroutine([](std::function<void()> c) -> Coroutine {
                for (;;) {
                    co_await WaitForSecondsRealtime(0.25f);
                    c();
                }
            }(count));
            break;
        case Work::NextFrame:
            w.StartCoroutine([](std::function<void()> c) -> Coroutine {
                for (;;) {
                    co_await NextFrame();
                    c();
                }
            }(count));
            break;
    }
}

// Called after Begin and before the first step, so the change meets work that is already pending.
void Apply(Change change, Worker& w) {
    switch (change) {
        case Change::None: break;
        case Change::Deactivate: w.gameObject()->SetActive(false); break;
        case Change::Disable: w.SetEnabled(false); break;
        case Change::Destroy: GameObject::Destroy(w.gameObject()); break;
        case Change::FreezeTime: Time::SetTimeScale(0); break;
    }
}

const char* const kChangeNames[] = {"None", "Deactivate", "Disable", "Destroy", "FreezeTime"};
const char* const kWorkNames[] = {"Delayed", "ZeroDelay", "Repeating", "WaitSeconds", "WaitRealtime", "NextFrame"};

struct OwnerCase {
    Change change;
    Work work;
    int runs;  // in four frames of 0.25 s after the change
};

// Routines die with their object's activation, delayed calls only with the object; frozen
// time holds everything that waits on game time. Destroy lands at the end of its frame, so
// what falls due in that frame still runs once.
const OwnerCase kOwnerCases[] = {
    {Change::None, Work::Delayed, 1},          {Change::None, Work::ZeroDelay, 1},
    {Change::None, Work::Repeating, 4},        {Change::None, Work::WaitSeconds, 4},
    {Change::None, Work::NextFrame, 4},        {Change::Deactivate, Work::Delayed, 1},
    {Change::Deactivate, Work::ZeroDelay, 1},  {Change::Deactivate, Work::Repeating, 4},
    {Change::Deactivate, Work::WaitSeconds, 0}, {Change::Deactivate, Work::NextFrame, 0},
    {Change::Disable, Work::Delayed, 1},       {Change::Disable, Work::Repeating, 4},
    {Change::Disable, Work::WaitSeconds, 4},   {Change::Disable, Work::NextFrame, 4},
    {Change::Destroy, Work::Delayed, 0},       {Change::Destroy, Work::Repeating, 1},
    {Change::Destroy, Work::WaitSeconds, 1},   {Change::Destroy, Work::NextFrame, 1},
    {Change::FreezeTime, Work::Delayed, 0},    {Change::FreezeTime, Work::ZeroDelay, 0},
    {Change::FreezeTime, Work::Repeating, 0},  {Change::FreezeTime, Work::WaitSeconds, 0},
    {Change::FreezeTime, Work::WaitRealtime, 4}, {Change::FreezeTime, Work::NextFrame, 4},
};

// For example Deactivate_WaitSeconds. It becomes part of the test name, which must be unique and
// hold only letters, digits and underscores, so a pair of change and work can appear in the table
// only once.
std::string NameOf(const OwnerCase& c) {
    return std::string(kChangeNames[static_cast<int>(c.change)]) + "_" + kWorkNames[static_cast<int>(c.work)];
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in OwnerCase's namespace;
// otherwise failures show raw bytes.
void PrintTo(const OwnerCase& c, std::ostream* os) { *os << NameOf(c); }

class SchedulerOwnerTest : public ::testing::TestWithParam<OwnerCase> {
protected:
    World world;
};

}  // namespace

// Destroy with Delayed shows the timing: the call is due at 0.5 s, in the second frame, but the
// object goes at the end of the first, so it runs 0 times. Repeating is due at 0.25 s, in that
// first frame, and runs once.
TEST_P(SchedulerOwnerTest, WorkSurvivesOrDiesWithTheChange) {
    const OwnerCase& c = GetParam();
    Worker* w = GameObject::Create("worker")->AddComponent<Worker>();
    int runs = 0;
    Begin(c.work, *w, runs);
    Apply(c.change, *w);
    for (int i = 0; i < 4; ++i) world.Step(0.25f);
    EXPECT_EQ(runs, c.runs);
}

INSTANTIATE_TEST_SUITE_P(Cases, SchedulerOwnerTest, ::testing::ValuesIn(kOwnerCases),
                         [](const auto& info) { return NameOf(info.param); });

TEST(SchedulerTest, RoutineOnAnInactiveObjectIsRefused) {
    World world;
    LogCapture log;
    GameObject* g = GameObject::Create("panel");
    Worker* w = g->AddComponent<Worker>();
    g->SetActive(false);
    bool ran = false;
    // Calling the lambda creates the Coroutine before StartCoroutine can refuse it, so `ran`
    // staying false also shows that creation does not start the body.
    const auto id = w->StartCoroutine([](bool& r) -> Coroutine {
        r = true;
        co_return;
    }(ran));
    EXPECT_EQ(id, 0u);
    EXPECT_FALSE(ran);
    EXPECT_EQ(world.scheduler().coroutineCount(), 0u);
    EXPECT_TRUE(log.Has("Coroutine couldn't be started because the game object 'panel' is inactive; activate it "
                        "first or start the routine from its OnEnable"));
}
