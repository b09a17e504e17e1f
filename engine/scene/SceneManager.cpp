/*
 * Loads scenes by name, at once or deferred to AfterFrame. Prepare turns a file into a builder,
 * and Activate puts the built scene into the world. LoadScene leaves a name and LoadSceneAsync a
 * queued builder for AfterFrame, which serves a direct load first and otherwise advances the
 * oldest queued one. The static functions reach the manager through g_instance, which is set for
 * as long as one exists.
 */
#include "engine/scene/SceneManager.h"

#include <cassert>

#include "engine/core/FrameOrder.h"
#include "engine/core/Log.h"
#include "engine/core/SystemRegistry.h"
#include "engine/core/World.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/FileReader.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {
namespace {
SceneManager* g_instance = nullptr;
}

CROPLINE_REGISTER_SYSTEM(SceneManager, "scenes", engine::frame_order::kSceneManager, false)

SceneManager::SceneManager() {
    assert(!g_instance && "one scene manager at a time");
    g_instance = this;
}

SceneManager::~SceneManager() {
    g_instance = nullptr;
}

SceneManager* SceneManager::Instance() {
    return g_instance;
}

std::unique_ptr<SceneBuilder> SceneManager::Prepare(const std::string& name, ContentError& error) {
    auto file = ContentPaths::Scene(name);
    std::string text, why;
    // A scene name is a single file name, so "levels/one" and "../one" are refused before anything
    // is read.
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find("..") != std::string::npos) {
        error = {file.string(), "", "\"" + name + "\" is not a scene name"};
        return nullptr;
    }
    if (!FileReader::Read(file, FileReader::Kind::Content, text, why)) {
        error = {file.string(), "",
                 why == FileReader::kNoSuchFile ? "no scene \"" + name + "\" (" + why + ")" : why};
        return nullptr;
    }
    SceneSpec plan;
    if (!ContentReader::ReadScene(text, file.string(), plan, error)) {
        return nullptr;
    }
    return std::make_unique<SceneBuilder>(std::move(plan), name);
}

bool SceneManager::Activate(SceneBuilder& builder) {
    World& world = World::Current();
    std::vector<ObjectHandle> persistent = builder.PersistentObjects();
    world.ReplaceActiveScene(builder.TakeScene());
    // Marking comes after the swap, when the objects belong to the active scene. A handle that no
    // longer gives an object is passed over.
    for (ObjectHandle& h : persistent) {
        if (SceneObject* o = h.Get()) {
            world.MarkPersistent(*o);
        }
    }
    return true;
}

bool SceneManager::LoadNow(const std::string& name, ContentError* errorOut) {
    ContentError error;
    std::unique_ptr<SceneBuilder> builder = Prepare(name, error);
    // The whole build must succeed before Activate is called, so a failed load leaves the current
    // scene in place.
    if (builder && !builder->BuildAll()) {
        error = builder->Error();
        builder.reset();
    }
    if (!builder) {
        Log::Error(error.ToText());
        if (errorOut) {
            *errorOut = error;
        }
        return false;
    }
    return Activate(*builder);
}

// With a manager only the name is kept, so the current scene stays until AfterFrame, and a second
// call before then replaces the first. Without one the load happens inside this call.
void SceneManager::LoadScene(const std::string& name) {
    SceneManager* self = Instance();
    if (!self) {
        LoadNow(name);
        return;
    }
    self->directLoad_ = name;
}

// Reading and parsing happen within the call; only the building is spread out. A failure comes
// back as an operation already marked failed and done, not as null.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>(name);
    SceneManager* self = Instance();
    ContentError error;
    std::unique_ptr<SceneBuilder> builder = Prepare(name, error);
    if (!builder || !self) {
        Log::Error(builder ? "No scene manager runs: cannot load " + name : error.ToText());
        op->failed_ = op->done_ = true;
        return op;
    }
    self->async_.push_back({op, std::move(builder)});
    return op;
}

std::string SceneManager::ActiveSceneName() {
    return World::Current().ActiveScene().Name();
}

bool SceneManager::SceneExists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(ContentPaths::Scene(name), ec);
}

std::vector<std::string> SceneManager::BuildScenes(ContentError* errorOut) {
    std::vector<std::string> scenes;
    std::string text, why;
    ContentError error;
    auto file = ContentPaths::BuildList();
    if (!FileReader::Read(file, FileReader::Kind::Content, text, why)) {
        error = {file.string(), "", why};
    } else if (ContentReader::ReadBuildList(text, file.string(), scenes, error)) {
        return scenes;
    }
    if (errorOut) {
        *errorOut = error;
    }
    // A new empty list, so names collected before an error are not handed out.
    return {};
}

void SceneManager::AfterFrame() {
    if (!directLoad_.empty()) {
        // Taken and cleared before the load, so a request made while LoadNow runs is kept for the
        // next AfterFrame.
        std::string name = std::move(directLoad_);
        directLoad_.clear();
        // A direct switch supersedes loads still being built.
        for (Pending& p : async_) {
            p.op->failed_ = p.op->done_ = true;
        }
        async_.clear();
        LoadNow(name);
        return;
    }
    if (async_.empty()) {
        return;
    }
    // Only the front entry is worked on, so queued loads activate in the order they were asked
    // for, and one waiting for allowActivation_ holds back those behind it.
    Pending& p = async_.front();
    if (!p.builder->Done()) {
        p.builder->Step(asyncBudget_);
    }
    if (p.builder->Failed()) {
        Log::Error(p.builder->Error().ToText());
        p.op->failed_ = p.op->done_ = true;
        async_.pop_front();
        return;
    }
    // Building fills 0 to 0.9. A finished scene not yet allowed to activate rests at 0.9, and 1 is
    // set after activation.
    p.op->progress_ = 0.9f * p.builder->Progress();
    if (p.builder->Done() && p.op->allowActivation_) {
        // Moved out before the pop, which destroys the entry that p refers to. The queue is then
        // already in order if Activate leads to another load request.
        Pending done = std::move(p);
        async_.pop_front();
        Activate(*done.builder);
        done.op->progress_ = 1.0f;
        done.op->done_ = true;
    }
}

}  // namespace engine
