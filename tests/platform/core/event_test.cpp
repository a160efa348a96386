/*
 * Checks how an Event keeps and runs its handlers: in the order added, under keys made of an owner
 * and a name that may repeat. It also covers handlers whose owner is destroyed and handlers that
 * throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/world.h"
#include "support/log_capture.h"
#include "platform/core/join_text.h"

using namespace engine;

TEST(EventTest, OrderDuplicatesAndRemovalOfTheLastAdded) {
    Event<int> e;
    std::vector<std::string> calls;
    int owner = 0;
    e.Add({&owner, "A"}, [&](int v) { calls.push_back(JoinText("A", std::to_string(v))); });
    e.Add({&owner, "B"}, [&](int v) { calls.push_back(JoinText("B", std::to_string(v))); });
    e.Add({&owner, "A"}, [&](int v) { calls.push_back(JoinText("A'", std::to_string(v))); });
    e.Invoke(1);
    // Both A handlers share this key; the newer one, A', goes, and the first still answers the
    // second Invoke.
    e.Remove({&owner, "A"});
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1", "A'1", "A2", "B2"}));
}

TEST(EventTest, HandlerOfADestroyedOwnerIsSkippedAndDropped) {
    World world;
    GameObject* owner = GameObject::Create("owner");
    Event<> e;
    int runs = 0;
    e.Add({owner, "Run"}, [&] { ++runs; });
    e.Add(owner->transform(), "Bound", [&](Transform&) { ++runs; });
    e.Add({}, [&] { ++runs; });
    e.Invoke();
    EXPECT_EQ(runs, 3);
    GameObject::Destroy(owner);
    // Destroy takes effect at the end of the frame, so a step is needed before the owner counts as
    // gone.
    world.Step(0);
    e.Invoke();
    // Only the handler without an owner ran again, making 3 + 1; the other two were dropped.
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(e.size(), 1u);
}

TEST(EventTest, ThrowingHandlerIsLoggedAndTheOthersRun) {
    LogCapture log;
    Event<> e;
    int runs = 0;
    e.Add({nullptr, "Boom"}, [] { throw std::runtime_error("no panel"); });
    e.Add({nullptr, "Next"}, [&] { ++runs; });
    e.Invoke();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.Has("event handler \"Boom\" threw: no panel; the other handlers still run"));
}
