#pragma once

#include <string>

namespace engine {

// An asynchronous scene load. Progress runs from 0 to 0.9 while the scene is built and
// its activation is withheld; once activation is allowed and the scene is built, it
// replaces the current scene at the end of that frame, progress reads 1 and IsDone true.
class AsyncOperation {
public:
    explicit AsyncOperation(std::string scene) : scene_(std::move(scene)) {}

    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    const std::string& SceneName() const { return scene_; }

private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0.0f;
    bool allowActivation_ = true;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace engine
