#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/ContentSpec.h"

namespace engine {

class SceneBuilder;

// Switches scenes: a switch always replaces the whole active scene (objects marked
// persistent stay). Direct loads happen at the end of the frame that asks for them;
// asynchronous loads build the scene over the following frames. A scene that is missing
// or malformed is logged with its file and place, and the current scene stays.
class SceneManager : public EngineSystem {
public:
    SceneManager();
    ~SceneManager() override;
    static SceneManager* Instance();

    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Loads at once (outside a frame: start-up, tools, tests). False on a problem.
    static bool LoadNow(const std::string& name, ContentError* error = nullptr);
    static std::string ActiveSceneName();
    static bool SceneExists(const std::string& name);
    // The scene list of content/build.json; the first is where the game starts.
    static std::vector<std::string> BuildScenes(ContentError* error = nullptr);

    // Units of building work an asynchronous load does per frame (objects + components).
    void SetAsyncBudget(std::size_t budget) { asyncBudget_ = budget; }

    void AfterFrame() override;

private:
    struct Pending {
        std::shared_ptr<AsyncOperation> op;
        std::unique_ptr<SceneBuilder> builder;
    };
    static bool Activate(SceneBuilder& builder);
    static std::unique_ptr<SceneBuilder> Prepare(const std::string& name, ContentError& error);

    std::string directLoad_;
    std::deque<Pending> async_;
    std::size_t asyncBudget_ = 400;
};

}  // namespace engine
