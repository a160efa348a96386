/*
 * Carries out automation commands that arrive as lines of JSON and sends the answers through the
 * reply hook. Handle parses a line and Dispatch picks the method; a null result means that no
 * reply is due from Handle, either because frames must run first or because the reply has already
 * gone out. Commands that take frames fill pending_, whose front entry BeforeFrame runs and
 * AfterFrame removes, answering when the queue is empty. The caller must put those two calls round
 * each world step and hand over no new line while busy() holds. The lookup helpers leave their
 * reason for failing in error_.
 */
#include "app/control_port.h"

#include <charconv>
#include <cmath>

#include "app/object_dump.h"
#include "app/screen_point.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/services/network.h"
#include "platform/store/player_prefs.h"
#include "platform/time/time.h"
#include "platform/time/wall_clock.h"

namespace smile {

using namespace engine;

namespace {
// Turns seconds into a number of frames. In a window, frames last as long as they really took, so
// there a step of 1 second means 60 frames rather than one measured second.
constexpr float kFrameSeconds = 1.f / 60.f;
// The most game time one command may take: step and drag queue an entry a frame, so an
// absurd length would eat the memory before the first frame ran.
constexpr int kMaxSeconds = 3600;

// The type test must come first, since get<double>() throws on a string. Both ends are allowed;
// 3600 seconds makes 216000 frames.
bool SecondsInRange(const nlohmann::json& v) {
    return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= kMaxSeconds;
}
std::string SecondsRangeError(const char* cmd) {
    return std::string(cmd) + " needs \"seconds\" from 0 to " + std::to_string(kMaxSeconds);
}

// Rounds rather than cuts: the float 1/60 is slightly too large, so 1 second divides to about
// 59.999997, which a plain cast would turn into 59 frames. Less than half a frame gives 0.
int FramesFor(double seconds) { return static_cast<int>(std::lround(seconds / kFrameSeconds)); }
// Rounds to four decimals as a double, so that a float such as 0.1 is not printed with its long
// binary tail.
double Tidy(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; }
}  // namespace

ControlPort::ControlPort(World& world, ManualClock& clock, Hooks hooks)
    : world_(world), clock_(clock), hooks_(std::move(hooks)) {}

ControlPort::Json ControlPort::Error(const std::string& message) { return {{"ok", false}, {"error", message}}; }

void ControlPort::Handle(const std::string& line) {
    // The false turns exceptions off: malformed text gives a discarded value, which is tested
    // below.
    const Json cmd = Json::parse(line, nullptr, false);
    Json reply;
    if (cmd.is_discarded() || !cmd.is_object()) {
        reply = Error("not a JSON object: " + line);
    } else {
        try {
            reply = Dispatch(cmd);
        } catch (const Json::exception& e) {
            // A field of the wrong type: say which command choked.
            reply = Error(std::string("bad command: ") + e.what());
        }
    }
    // A line that is not UTF-8 comes back in its error with the bad bytes replaced: dumping
    // it as it is would throw and take the program down.
    if (!reply.is_null()) hooks_.reply(reply.dump(-1, ' ', false, Json::error_handler_t::replace));
}

ControlPort::Json ControlPort::Dispatch(const Json& cmd) {
    const std::string name = cmd.value("cmd", "");
    // Keeps the reason of an earlier failed command out of this one's reply.
    error_.clear();
    if (name == "step") return Step(cmd);
    if (name == "dump") return Dump(cmd);
    if (name == "get") return Get(cmd);
    if (name == "tap") return Tap(cmd);
    if (name == "drag") return Drag(cmd);
    if (name == "down" || name == "move" || name == "up") return Pointer(cmd, name);
    if (name == "key") return Key(cmd);
    if (name == "pref") return Pref(cmd);
    if (name == "clock") return Clock(cmd);
    if (name == "network") return Network(cmd);
    if (name == "screenshot") return Screenshot(cmd);
    if (name == "quit") {
        // Answers before the quit hook is called, then returns null so that Handle does not answer
        // a second time.
        hooks_.reply(Json{{"ok", true}}.dump());
        hooks_.quit();
        return nullptr;
    }
    return Error(name.empty() ? "missing \"cmd\"" : "unknown cmd '" + name + "'");
}

// Replaces the queue outright, so a command still running would lose its remaining frames and its
// reply. The queue passed in must not be empty: AfterFrame answers only when it removes the last
// entry.
void ControlPort::RunFrames(std::deque<std::function<void()>> frames) {
    pending_ = std::move(frames);
    framesRun_ = 0;
}

void ControlPort::BeforeFrame() {
    // A step queues empty functions, and calling one would throw, hence the second test. The entry
    // stays in the queue until AfterFrame, so busy() is still true while the frame runs.
    if (!pending_.empty() && pending_.front()) pending_.front()();
}

void ControlPort::AfterFrame() {
    if (pending_.empty()) return;
    pending_.pop_front();
    ++framesRun_;
    // Sent after the world has stepped, so "time" includes the last frame. A tap reports 2 frames.
    if (pending_.empty())
        hooks_.reply(Json{{"ok", true}, {"frames", framesRun_}, {"time", Tidy(Time::time())}}.dump());
}

ControlPort::Json ControlPort::Step(const Json& cmd) {
    if (!cmd.contains("seconds") || !SecondsInRange(cmd["seconds"])) return Error(SecondsRangeError("step"));
    const int frames = FramesFor(cmd["seconds"].get<double>());
    // Answered on the spot, because an empty queue would never bring a reply from AfterFrame.
    if (frames == 0) return {{"ok", true}, {"frames", 0}, {"time", Tidy(Time::time())}};
    RunFrames(std::deque<std::function<void()>>(static_cast<std::size_t>(frames)));
    return nullptr;
}

// Returns null with the reason in error_; callers turn that into the reply.
GameObject* ControlPort::FindObject(const Json& cmd) {
    if (!cmd.contains("path") || !cmd["path"].is_string()) {
        error_ = "needs \"path\"";
        return nullptr;
    }
    const std::string path = cmd["path"];
    GameObject* g = world_.Find(path);
    if (!g) error_ = "no such object: " + path;
    return g;
}

ControlPort::Json ControlPort::Dump(const Json& cmd) {
    const ObjectDump dump(pixelRatio_);
    Json objects = Json::array();
    if (cmd.contains("path")) {
        GameObject* g = FindObject(cmd);
        if (!g) return Error(error_);
        // An inactive object is no error here: the list just comes back empty. activeInHierarchy
        // also takes in a parent that is switched off, while for the roots below activeSelf is
        // enough.
        if (g->activeInHierarchy()) objects.push_back(dump.Describe(*g, false));
    } else {
        for (auto& root : world_.roots())
            if (root->activeSelf()) objects.push_back(dump.Describe(*root, false));
    }
    return {{"ok", true}, {"objects", std::move(objects)}};
}

// Unlike Dump, this also describes an object that is inactive.
ControlPort::Json ControlPort::Get(const Json& cmd) {
    GameObject* g = FindObject(cmd);
    if (!g) return Error(error_);
    return {{"ok", true}, {"object", ObjectDump(pixelRatio_).Describe(*g, true)}};
}

std::optional<Vector2> ControlPort::PointOfValue(const Json& value) {
    if (value.is_string()) {
        const std::string path = value;
        GameObject* g = world_.Find(path);
        if (!g) {
            error_ = "no such object: " + path;
            return std::nullopt;
        }
        if (!g->activeInHierarchy()) {
            error_ = "object is inactive: " + path;
            return std::nullopt;
        }
        auto p = ScreenPoint::Of(*g);
        if (!p) error_ = "object has no screen point (no canvas and no main camera): " + path;
        return p;
    }
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
        const Vector2 window{value[0].get<float>(), value[1].get<float>()};
        // Window pixels counted from the top left are scaled to drawable pixels first and then
        // converted: with a ratio of 2, [100, 50] becomes (200, 100) before FromTopLeft.
        return Screen::FromTopLeft(window * pixelRatio_);
    }
    error_ = "expected an object path or an [x, y] point";
    return std::nullopt;
}

// `field` wins over "x" and "y" when both are given. The pair is packed into an array so that
// PointOfValue alone checks the number types.
std::optional<Vector2> ControlPort::PointOf(const Json& cmd, const char* field) {
    if (cmd.contains(field)) return PointOfValue(cmd[field]);
    if (cmd.contains("x") && cmd.contains("y")) return PointOfValue(Json::array({cmd["x"], cmd["y"]}));
    error_ = std::string("needs \"") + field + "\" or \"x\" and \"y\"";
    return std::nullopt;
}

ControlPort::Json ControlPort::Tap(const Json& cmd) {
    auto p = PointOf(cmd, "path");
    if (!p) return Error(error_);
    const Vector2 at = *p;
    // Press and release go to separate frames, so the game steps once with the finger down. The
    // point was worked out beforehand and is copied into both entries; an object that moves in
    // between is not followed.
    RunFrames({[at] { Input::PointerDown(0, at); }, [at] { Input::PointerUp(0, at); }});
    return nullptr;
}

ControlPort::Json ControlPort::Drag(const Json& cmd) {
    if (!cmd.contains("from") || !cmd.contains("to")) return Error("drag needs \"from\" and \"to\"");
    const Json seconds = cmd.value("seconds", Json(0.5));
    if (!SecondsInRange(seconds)) return Error(SecondsRangeError("drag"));
    auto from = PointOfValue(cmd["from"]);
    if (!from) return Error(error_);
    auto to = PointOfValue(cmd["to"]);
    if (!to) return Error(error_);
    // At least one move, so that even a drag of 0 seconds brings the finger to the end before it
    // lifts. The default 0.5 s gives 30 moves, 32 frames with the press and the release.
    const int moves = std::max(1, FramesFor(seconds.get<double>()));
    std::deque<std::function<void()>> frames;
    const Vector2 a = *from, b = *to;
    frames.push_back([a] { Input::PointerDown(0, a); });
    for (int i = 1; i <= moves; ++i) {
        // i starts at 1 because the press already stands at a; the last move has a fraction of
        // exactly 1 and lands on b.
        const Vector2 p = Vector2::Lerp(a, b, static_cast<float>(i) / static_cast<float>(moves));
        frames.push_back([p] { Input::PointerMove(0, p); });
    }
    frames.push_back([b] { Input::PointerUp(0, b); });
    RunFrames(std::move(frames));
    return nullptr;
}

// Feeds the input at once and runs no frame, so a script spaces down, move and up with step
// commands of its own.
ControlPort::Json ControlPort::Pointer(const Json& cmd, const std::string& phase) {
    auto p = PointOf(cmd, "path");
    if (!p) return Error(error_);
    if (phase == "down")
        Input::PointerDown(0, *p);
    else if (phase == "move")
        Input::PointerMove(0, *p);
    else
        Input::PointerUp(0, *p);
    return {{"ok", true}};
}

ControlPort::Json ControlPort::Key(const Json& cmd) {
    if (!cmd.contains("key") || !cmd["key"].is_string()) return Error("key needs \"key\"");
    const std::string key = cmd["key"];
    // Both halves of the key press are fed before another frame runs.
    Input::KeyDown(key);
    Input::KeyUp(key);
    return {{"ok", true}};
}

ControlPort::Json ControlPort::Pref(const Json& cmd) {
    if (!cmd.contains("key") || !cmd["key"].is_string()) return Error("pref needs \"key\"");
    const PrefValue* value = PlayerPrefs::store().Find(cmd["key"].get<std::string>());
    // An unknown key is answered with ok but no "kind" or "value", which tells it apart from a
    // stored zero.
    if (!value) return {{"ok", true}};
    Json out{{"ok", true}, {"kind", PrefKindName(*value)}};
    if (const float* f = std::get_if<float>(value)) {
        // The float's shortest text read back as a double, so 0.1f reads 0.1, not 0.100000001.
        char buf[32];
        // to_chars writes no closing zero, so the text is bounded by the returned end.
        const auto end = std::to_chars(buf, buf + sizeof buf, *f).ptr;
        out["value"] = std::stod(std::string(buf, end));
    } else {
        std::visit([&](const auto& v) { out["value"] = v; }, *value);
    }
    return out;
}

ControlPort::Json ControlPort::Clock(const Json& cmd) {
    // "set" wins when both fields are present. The reply gives the clock as it stands after the
    // change.
    if (cmd.contains("set")) {
        std::int64_t ms = 0;
        if (!cmd["set"].is_string() || !ParseIso8601(cmd["set"].get<std::string>(), ms))
            return Error("clock set wants an ISO 8601 time like 2026-12-22T10:00:00Z, in the years 1 to 9999, "
                         "offset at most 18:00");
        clock_.SetUtcMillis(ms);
    } else if (cmd.contains("advance") && cmd["advance"].is_number()) {
        if (!clock_.AdvanceSeconds(cmd["advance"].get<double>()))
            return Error("clock advance must keep the clock in the years 1 to 9999");
    } else {
        return Error("clock needs \"set\" or \"advance\"");
    }
    return {{"ok", true}, {"utcMillis", clock_.UtcMillis()}, {"local", clock_.LocalNow().DateTimeString()}};
}

// The connection switched while the game runs, as a phone losing and finding its signal.
ControlPort::Json ControlPort::Network(const Json& cmd) {
    // Only a JSON true or false will do; 0 and 1 are refused.
    if (!cmd.contains("on") || !cmd["on"].is_boolean()) return Error("network needs \"on\": true or false");
    engine::Network::ForceReachable(cmd["on"].get<bool>());
    return {{"ok", true}, {"on", engine::Network::IsReachable()}};
}

ControlPort::Json ControlPort::Screenshot(const Json& cmd) {
    if (!cmd.contains("file") || !cmd["file"].is_string()) return Error("screenshot needs \"file\"");
    const std::string file = cmd["file"];
    // The hook returns once the picture is saved or has failed, so the file is there by the time
    // the reply goes out.
    if (!hooks_.screenshot(file)) return Error("could not write " + file + " (see the log)");
    return {{"ok", true}, {"file", file}};
}

}  // namespace smile
