/*
 * Turns the argument list into an AppOptions or one error text. Parse walks the arguments once,
 * hands numbers, chances and branch assignments to the file-local helpers, and leaves the loop at
 * the first error. Checks on combinations of flags come after the loop. Values are stored as they
 * are read, so the options of a Result with an error are only partly filled and are not meant to
 * be used.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstdlib>

#include "app/branch_catalog.h"

namespace smile {
namespace {

// Accepts the text only if from_chars reads it to the last character. "12x" stops at the x, so ptr
// differs from end and the call fails, though `out` already holds 12. from_chars skips no leading
// spaces and takes no plus sign, and a number too big for T comes back as an error in ec.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Returns the error text, or an empty string once the branch is stored. The split is at the first
// '=', so A=B=1 gives the name A and the value "B=1", which then fails as an integer.
std::string ParseBranch(const std::string& assignment, AppOptions& o) {
    const std::size_t eq = assignment.find('=');
    if (eq == std::string::npos) return "--branch wants NAME=VALUE, got '" + assignment + "'";
    const std::string name = assignment.substr(0, eq);
    if (!BranchCatalog::Find(name)) return "unknown branch '" + name + "' (see the branch table below)";
    int value = 0;
    if (!ParseNumber(assignment.substr(eq + 1), value)) return "branch " + name + " wants an integer value";
    // Refusal can only be asked now, with a known name and a parsed number; nothing reaches
    // o.branches until it has agreed.
    if (std::string refusal = BranchCatalog::Refusal(name, value); !refusal.empty()) return refusal;
    // A name given twice is kept twice, in the order typed.
    o.branches.emplace_back(name, value);
    return {};
}

// strtod stops at the first character it cannot use, so "0.5x" leaves `end` short of the text's
// end and is refused. The two comparisons also turn away "nan", which fails both, and "inf", which
// is above 1.
bool ParseChance(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && out >= 0 && out <= 1;
}

}  // namespace

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Result r;
    AppOptions& o = r.options;
    // Testing r.error here makes the first fault end the walk, so a later one cannot overwrite its
    // message.
    for (std::size_t i = 0; i < args.size() && r.error.empty(); ++i) {
        const std::string& a = args[i];
        // Flags that take a value read the next argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            // Moving i here makes the loop's own ++i step past the value. The argument is taken as
            // it stands, even when it starts with dashes.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--control") {
            o.control = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            value(o.dataDir);
        } else if (a == "--remote-config") {
            value(o.remoteConfig);
        } else if (a == "--screenshot") {
            value(o.screenshot);
        } else if (a == "--seed") {
            // When the value is missing, the && stops before parsing, so the "needs a value"
            // message set by the lambda stays.
            if (value(v) && !ParseNumber(v, o.seed)) r.error = "--seed wants a non-negative integer, got '" + v + "'";
        } else if (a == "--ads") {
            // The parsed mode is stored and tested in one go. Without this flag o.ads stays unset,
            // which lets the app choose a default by run mode.
            if (value(v) && !(o.ads = engine::ParseAdMode(v)))
                r.error = "--ads wants demo, instant or nofill, got '" + v + "'";
        } else if (a == "--branch") {
            if (value(v)) r.error = ParseBranch(v, o);
        } else if (a == "--content-dir") {
            value(o.contentDir);
        } else if (a == "--check-content") {
            // The folder is optional: the next argument is taken only if it does not begin with
            // "--". In "--check-content --verbose" the second word stays a flag and an empty
            // folder name is stored.
            const bool hasDir = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
            o.checkContent = hasDir ? args[++i] : std::string();
        } else if (a == "--network") {
            if (value(v)) {
                if (v == "on" || v == "off")
                    o.network = v == "on";
                else
                    r.error = "--network wants on or off, got '" + v + "'";
            }
        } else if (a == "--autoplay") {
            // Zero parses but is refused, because the checks below read autoplayLevels > 0 as
            // "autoplay was asked for".
            if (value(v) && (!ParseNumber(v, o.autoplayLevels) || o.autoplayLevels < 1))
                r.error = "--autoplay wants a number of levels above 0, got '" + v + "'";
        } else if (a == "--draw") {
            o.drawFrames = true;
        } else if (a == "--mistakes") {
            if (value(v) && !ParseChance(v, o.mistakes))
                r.error = "--mistakes wants a chance from 0 to 1, got '" + v + "'";
        } else {
            r.error = "unknown flag '" + a + "'";
        }
    }
    // These rules wait until all flags are read, so the order in which they were typed does not
    // matter. Each one first tests r.error, so the earliest message is the one returned.
    if (r.error.empty() && o.control && !o.screenshot.empty())
        r.error = "--screenshot and --control do not mix: under --control send {\"cmd\":\"screenshot\"}";
    if (r.error.empty() && o.autoplayLevels > 0 && !o.headless && !o.drawFrames)
        r.error = "--autoplay needs --headless (or --draw, to watch it in the window)";
    if (r.error.empty() && o.drawFrames && o.autoplayLevels == 0) r.error = "--draw needs --autoplay";
    if (r.error.empty() && o.autoplayLevels > 0 && !o.screenshot.empty())
        r.error = "--screenshot and --autoplay do not mix: autoplay frames are not drawn";
    // Only a chance above 0 counts here: --mistakes 0 without --autoplay passes.
    if (r.error.empty() && o.mistakes > 0 && o.autoplayLevels == 0) r.error = "--mistakes needs --autoplay";
    return r;
}

std::string CommandLine::Usage() {
    // The flag lines are kept by hand and need an edit when Parse gains a flag; the branch table
    // at the end is built by BranchCatalog on each call.
    return "usage: smilelink [--headless] [--data-dir DIR] [--seed N] [--remote-config FILE]\n"
           "                 [--ads demo|instant|nofill] [--control] [--screenshot FILE]\n"
           "                 [--branch NAME=VALUE]... [--content-dir DIR] [--network on|off]\n"
           "                 [--autoplay N [--mistakes P] [--draw]] [--check-content [DIR]] [--verbose] [--help]\n"
           "\n"
           "  --headless            no window and no sound; time moves in fixed frames of 1/60 s\n"
           "  --data-dir DIR        where save.db and game.log live (created if missing);\n"
           "                        default: the per-user folder of SmileLink\n"
           "  --seed N              seed of the game's random numbers (default 12345)\n"
           "  --remote-config FILE  remote configuration the simulated publisher serves\n"
           "                        (default: data/remote_config.json)\n"
           "  --ads MODE            simulated ads: demo (cards with countdowns; the window's\n"
           "                        default), instant (events on the next frames; headless\n"
           "                        default) or nofill (nothing ever loads)\n"
           "  --control             automation port: JSON commands on stdin, one JSON reply\n"
           "                        per line on stdout\n"
           "  --screenshot FILE     write a PNG of the screen after the first second, then quit\n"
           "  --branch NAME=VALUE   open a feature branch (repeatable), names below; it wins\n"
           "                        over the value the window's debug panel (F9) stored in\n"
           "                        DIR/qa_branches.txt for the next starts\n"
           "  --content-dir DIR     read levels.json (and, without --remote-config,\n"
           "                        remote_config.json) from DIR instead of data/\n"
           "  --network on|off      force the network reachable or not (QA: the no-internet\n"
           "                        notice comes after 10 s offline)\n"
           "  --autoplay N          (with --headless) a bot plays N levels through taps and\n"
           "                        drags, then prints one summary line; exits 3 if it gets\n"
           "                        stuck (60 s of game time without change, logged)\n"
           "  --mistakes P          chance (0..1) that the bot joins a wrong pair\n"
           "  --draw                (with --autoplay) draw every frame: headless, or in the\n"
           "                        window without --headless, as fast as frames compute\n"
           "  --check-content [DIR] check levels.json and remote_config.json of DIR (default\n"
           "                        data/) as the game's start does, plus repeated pairs and\n"
           "                        the rhythm of level types; exits 1 on a fault\n"
           "  --verbose             info log lines on the terminal too (they are always in\n"
           "                        game.log), and what the sound and video back-ends print\n"
           "  --help                this text\n"
           "\n"
           "branches (name, default, meaning):\n" +
           BranchCatalog::HelpTable();
}

}  // namespace smile
