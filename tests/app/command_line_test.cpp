/*
 * Feeds argument lists, without a program name, to CommandLine::Parse and checks the value it
 * returns. An empty `error` means that `options` can be read; otherwise `error` names the problem.
 * Accepted input is compared option by option, while rejected input is matched on a fragment of
 * the message only, so the words around it may change.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

using smile::CommandLine;

namespace {

TEST(CommandLineTest, ReadsEveryFlag) {
    const auto r = CommandLine::Parse({"--headless", "--control", "--data-dir", "/tmp/d", "--seed", "7",
                                       "--remote-config", "rc.json", "--ads", "nofill", "--branch", "timerLong=45",
                                       "--branch", "mapTest=0", "--content-dir", "/tmp/c", "--autoplay", "300",
                                       "--mistakes", "0.25"});
    // An ASSERT, because the options say nothing useful after an error.
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.control);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.remoteConfig, "rc.json");
    EXPECT_EQ(o.ads, engine::AdMode::NoFill);
    // A repeated --branch adds to the list, in the order given.
    EXPECT_EQ(o.branches, (std::vector<std::pair<std::string, int>>{{"timerLong", 45}, {"mapTest", 0}}));
    EXPECT_EQ(o.contentDir, "/tmp/c");
    EXPECT_EQ(o.autoplayLevels, 300);
    // 0.25 has an exact binary form, so comparing with == is sound.
    EXPECT_EQ(o.mistakes, 0.25);
}

// The option has three states: unset without the flag, set but empty for the flag alone, and set
// to the folder given.
TEST(CommandLineTest, CheckContentTakesAnOptionalFolder) {
    const struct {
        std::vector<std::string> args;
        std::string dir;  // empty: data/
    } cases[] = {
        {{"--check-content"}, ""},
        {{"--check-content", "my_levels"}, "my_levels"},
        {{"--check-content", "--headless"}, ""},  // a flag after it is not its folder
    };
    for (const auto& c : cases) {
        const auto r = CommandLine::Parse(c.args);
        ASSERT_EQ(r.error, "");
        // Must hold before the dereference below, which is undefined on an empty optional.
        ASSERT_TRUE(r.options.checkContent);
        EXPECT_EQ(*r.options.checkContent, c.dir);
    }
    EXPECT_FALSE(CommandLine::Parse({"--headless"}).options.checkContent);
}

TEST(CommandLineTest, RejectsBadInputNamingTheProblem) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // Limits are tried just past their end: meta=6 where 5 is the last, metaPack=4 where 3 is.
    // "12x" must not be read as 12, and "nan" needs its own case because it compares false with
    // both 0 and 1.
    const Case cases[] = {
        {{"--fly"}, "--fly"},
        {{"--headless", "--draw"}, "--draw needs --autoplay"},
        {{"--data-dir"}, "needs a value"},
        {{"--seed", "-3"}, "--seed"},
        {{"--seed", "12x"}, "--seed"},
        {{"--ads", "always"}, "demo, instant or nofill"},
        {{"--branch", "meta"}, "NAME=VALUE"},
        {{"--branch", "metaa=1"}, "unknown branch 'metaa'"},
        {{"--branch", "meta=on"}, "integer"},
        {{"--branch", "meta=6"}, "meta=6 opens a feature this build does not have yet (it plays 0 to 5)"},
        {{"--branch", "metaPack=4"}, "(it plays 1 to 3)"},
        {{"--control", "--screenshot", "a.png"}, "do not mix"},
        {{"--headless", "--autoplay", "0"}, "--autoplay wants a number of levels above 0"},
        {{"--headless", "--autoplay", "ten"}, "--autoplay wants"},
        {{"--autoplay", "10"}, "--autoplay needs --headless"},
        {{"--headless", "--autoplay", "10", "--mistakes", "1.5"}, "--mistakes wants a chance from 0 to 1"},
        {{"--headless", "--autoplay", "10", "--mistakes", "nan"}, "--mistakes wants"},
        {{"--headless", "--mistakes", "0.2"}, "--mistakes needs --autoplay"},
        {{"--network", "maybe"}, "--network wants on or off"},
        {{"--headless", "--autoplay", "5", "--screenshot", "a.png"}, "--screenshot and --autoplay do not mix"},
    };
    for (const Case& c : cases) {
        const auto r = CommandLine::Parse(c.args);
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << c.args[0] << " gave: '" << r.error << "'";
    }
}

}  // namespace
