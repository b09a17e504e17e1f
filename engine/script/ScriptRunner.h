#pragma once

#include <cstdint>
#include <functional>
#include <span>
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
    // The table of words (Script.cpp) names the steps below.
    friend std::span<const ScriptWord> ScriptWords();

    bool Execute(const ScriptCommand& c);
    // The object at the command's first argument; a failure naming it when there is none.
    SceneObject* Target(const ScriptCommand& c);

    // One step per word (or pair of words) of the table; each takes a command whose
    // argument count the parser has checked.
    bool Load(const ScriptCommand& c);
    bool Frames(const ScriptCommand& c);
    bool Wait(const ScriptCommand& c);
    bool WaitLog(const ScriptCommand& c);
    bool TimeScale(const ScriptCommand& c);
    bool ExpectScene(const ScriptCommand& c);
    bool SetInt(const ScriptCommand& c);
    bool SetFloat(const ScriptCommand& c);
    bool SetString(const ScriptCommand& c);
    bool ExpectInt(const ScriptCommand& c);
    bool ExpectFloat(const ScriptCommand& c);
    bool ExpectString(const ScriptCommand& c);
    bool ExpectKey(const ScriptCommand& c);
    bool Axis(const ScriptCommand& c);
    bool Button(const ScriptCommand& c);
    bool ExpectLog(const ScriptCommand& c);
    bool ExpectNoLog(const ScriptCommand& c);
    bool ClearLog(const ScriptCommand& c);
    bool Echo(const ScriptCommand& c);
    bool ExpectActive(const ScriptCommand& c);
    bool Call(const ScriptCommand& c);
    bool ExpectField(const ScriptCommand& c);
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
