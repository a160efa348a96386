/*
 * Exercises three services whose state is static, so the tests work through class-level calls and
 * have no object to construct or destroy. Statics::ResetAll is what separates one test from the
 * next, and two tests also call it midway to stand for a new launch and check that the defaults
 * return.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/services/application.h"
#include "platform/services/haptics.h"
#include "platform/services/network.h"

using namespace engine;

namespace {

// Resets on both sides, so that neither state left by an earlier suite nor this test's own leaks
// across.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override { Statics::ResetAll(); }
    void TearDown() override { Statics::ResetAll(); }
};

}  // namespace

TEST_F(ServicesTest, HapticTapsAreCountedOnlyWhileEnabled) {
    Haptics::Init(true);
    Haptics::LightTap();
    Haptics::LightTap();
    Haptics::enabled = false;
    Haptics::LightTap();
    EXPECT_EQ(Haptics::tapCount(), 2);

    Statics::ResetAll();  // a fresh launch
    EXPECT_EQ(Haptics::tapCount(), 0);
    EXPECT_TRUE(Haptics::enabled);
}

TEST_F(ServicesTest, ReachabilityIsForcedBySettingAndDefaultsToOnline) {
    EXPECT_TRUE(Network::IsReachable());
    Network::ForceReachable(false);
    EXPECT_FALSE(Network::IsReachable());
    Network::ForceReachable(true);
    EXPECT_TRUE(Network::IsReachable());
    // Forced off first, so that clearing the override with nullopt visibly changes the answer back
    // to the default.
    Network::ForceReachable(false);
    Network::ForceReachable(std::nullopt);
    EXPECT_TRUE(Network::IsReachable());
}

TEST_F(ServicesTest, OpenURLIsLoggedAndRecordedWithoutABrowserWhenHeadless) {
    // The process id keeps test processes running side by side off each other's file.
    const std::string logPath = "/tmp/smile_services_" + std::to_string(getpid()) + ".log";
    Application::Init(true);
    ASSERT_TRUE(Log::SetFile(logPath));
    Application::OpenURL("https://example.com/rate");
    Log::SetFile("");
    std::stringstream log;
    log << std::ifstream(logPath).rdbuf();
    std::filesystem::remove(logPath);
    EXPECT_EQ(log.str(), "[info] OpenURL https://example.com/rate\n");
    EXPECT_EQ(Application::lastOpenedURL(), "https://example.com/rate");

    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    Statics::ResetAll();
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_EQ(Application::lastOpenedURL(), "");
}
