#pragma once
// The automation port: one JSON command per line in, one JSON reply per line out.
// Commands that take game time (step, tap, drag) run over the following frames and answer
// when done; the rest answer at once. A bad line answers {"ok":false,"error":...} and the
// port goes on.
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/math.h"

namespace engine {
class GameObject;
class ManualClock;
class World;
}  // namespace engine

namespace smile {

class ControlPort {
public:
    struct Hooks {
        std::function<void(const std::string&)> reply;          // writes one line
        std::function<bool(const std::string&)> screenshot;     // renders and saves a PNG
        std::function<void()> quit;
    };
    ControlPort(engine::World& world, engine::ManualClock& clock, Hooks hooks);

    // Drawable pixels per window pixel; tools speak window pixels.
    void SetPixelRatio(float ratio) { pixelRatio_ = ratio; }
    // A command is running over frames: feed no new line until it is done.
    bool busy() const { return !pending_.empty(); }
    void Handle(const std::string& line);
    // Applies the running command's input for the coming frame.
    void BeforeFrame();
    // Counts the frame; answers the running command once its last frame has run.
    void AfterFrame();

private:
    using Json = nlohmann::json;
    Json Dispatch(const Json& cmd);
    Json Step(const Json& cmd);
    Json Dump(const Json& cmd);
    Json Get(const Json& cmd);
    Json Tap(const Json& cmd);
    Json Drag(const Json& cmd);
    Json Pointer(const Json& cmd, const std::string& phase);
    Json Key(const Json& cmd);
    Json Pref(const Json& cmd);
    Json Clock(const Json& cmd);
    Json Network(const Json& cmd);
    Json Screenshot(const Json& cmd);

    // The screen point (bottom-left, drawable pixels) a command names by "x"/"y", or a
    // path string, or an [x, y] pair in `field`; sets error_ when it cannot.
    std::optional<engine::Vector2> PointOf(const Json& cmd, const char* field);
    std::optional<engine::Vector2> PointOfValue(const Json& value);
    engine::GameObject* FindObject(const Json& cmd);
    void RunFrames(std::deque<std::function<void()>> frames);
    static Json Error(const std::string& message);

    engine::World& world_;
    engine::ManualClock& clock_;
    Hooks hooks_;
    float pixelRatio_ = 1;
    std::string error_;
    // One entry per frame still to run: the input to feed before it.
    std::deque<std::function<void()>> pending_;
    int framesRun_ = 0;
};

}  // namespace smile
