#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"

// Shared set-up of the scene flow tests: a world with a scene manager, an empty in-memory
// store, the normal clock, and content read from the scene flow's own small scenes (or from
// the game's content, for the tests of its real scenes).
namespace sceneflowtest {

inline std::string FixtureContentDir() {
    return std::string(CROPLINE_TEST_FIXTURES) + "/../game/sceneflow/content";
}
inline std::string ScriptsDir() {
    return std::string(CROPLINE_TEST_FIXTURES) + "/../game/sceneflow/scripts";
}

class World : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit World(bool gameContent = false) {
        engine::ContentPaths::SetOverride(gameContent ? std::string() : FixtureContentDir());
        engine::Resources::ClearCache();
        engine::TemplateLibrary::Clear();
        engine::PreferenceStore::Close();
        engine::Time::Reset();
        engine::Log::ClearCapture();
        world.AddSystem(manager);
    }
    ~World() override {
        world.RemoveSystem(manager);
        engine::Time::SetTimeScale(1.0f);
        engine::PreferenceStore::Close();
        engine::ContentPaths::SetOverride({});
        engine::Resources::ClearCache();
        engine::TemplateLibrary::Clear();
    }

    void Frame() { world.Frame(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }
    // Runs frames until `scene` is active; the frames it took, or -1 after `limit` frames.
    int FramesUntilScene(const std::string& scene, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (engine::SceneManager::ActiveSceneName() == scene) {
                return i;
            }
        }
        return -1;
    }
    static bool Logged(const std::string& text, bool substring = false) {
        return engine::Log::Find(text, substring) != nullptr;
    }
    static int CountLogged(const std::string& text) {
        int n = 0;
        for (const engine::LogLine& line : engine::Log::Captured()) {
            n += line.text == text ? 1 : 0;
        }
        return n;
    }

    engine::World world;
    engine::SceneManager manager;
};

// Runs the game binary headless on the scene flow's fixture content with a script and a data
// folder of its own; returns the exit code, with everything it printed in `output`.
inline int RunGame(const std::string& script, const std::string& dataDir, bool fresh,
                   std::string& output) {
    std::string cmd = std::string(CROPLINE_CROPLINE_BINARY) + " --headless --content " +
                      FixtureContentDir() + " --data-dir " + dataDir +
                      (fresh ? " --fresh-data" : "") + " --script " + ScriptsDir() + "/" + script +
                      " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 512> buf{};
    while (p && fgets(buf.data(), buf.size(), p)) {
        output += buf.data();
    }
    int status = p ? pclose(p) : -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A data folder for one test, unique across parallel test processes.
inline std::string DataDir(const std::string& name) {
    return ::testing::TempDir() + "cropline-sceneflow-" + name + "-" + std::to_string(getpid());
}

}  // namespace sceneflowtest
