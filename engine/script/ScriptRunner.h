#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/script/Script.h"

namespace engine {

class SceneObject;

// Drives the running game through a parsed script: loads scenes, sets and reads stored
// keys, calls methods, presses buttons, moves input axes, lets frames pass and checks
// expectations. Stops at the first failed expectation; the message names the script line
// and what was found instead.
class ScriptRunner {
public:
    // `frame` runs one frame of the game; `frameSeconds` is its real length.
    ScriptRunner(std::function<void()> frame, float frameSeconds);

    // True when every command passed.
    bool Run(const std::vector<ScriptCommand>& commands, const std::string& file);
    const std::string& Failure() const { return failure_; }

    // An object by path: "/A/B" from the top of the active scene (then the persistent
    // scene), hidden objects included; a plain name finds an active object.
    static SceneObject* FindObject(const std::string& path);

private:
    bool Execute(const ScriptCommand& c);
    bool Fail(const ScriptCommand& c, const std::string& message);
    void RunFrames(int n);
    bool RunUntil(const std::function<bool()>& done, double maxRealSeconds);

    std::function<void()> frame_;
    float frameSeconds_;
    std::uint64_t logMark_ = 0;
    std::string file_;
    std::string failure_;
};

}  // namespace engine
