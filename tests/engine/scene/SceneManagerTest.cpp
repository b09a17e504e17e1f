/*
 * Loads scenes through the static SceneManager calls and checks the result in a live world:
 * fields, references and template copies, the moment a scene is replaced, and what survives the
 * change. LoadNow takes effect before it returns, while LoadScene and LoadSceneAsync need
 * World.Frame to move on. The last test uses a generated scene that takes many frames to build, so
 * progress and delayed activation can be watched.
 */
#include "engine/scene/SceneManager.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/ContentPaths.h"
#include "engine/scene/Resources.h"
#include "support/HookRecorder.h"
#include "support/TestSettings.h"

using engine::SceneManager;
using engine::SceneObject;
using testsupport::Recorder;

namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        // The manager has to be a system of the world before a test starts, since pending loads
        // advance in world.Frame.
        world.AddSystem(manager);
        // The hook log lives outside the fixture, so entries from an earlier test would still be
        // in it.
        testsupport::HookLog().clear();
    }
    testsupport::FixtureContent content;
    engine::World world;
    SceneManager manager;
};

TEST_F(SceneManagerTest, LoadsObjectsFieldsReferencesAndTemplates) {
    ASSERT_TRUE(SceneManager::LoadNow("Farm"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Farm");
    auto* hub = world.FindObject("GameController")->GetComponent<Recorder>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->text, "Harvest the wheat");
    EXPECT_EQ(hub->crop, testsupport::Crop::Cotton);
    EXPECT_EQ(hub->offset, (engine::Vector3{1, 2, 3}));
    // An 8-bit channel of 128 becomes 128 / 255, about 0.502.
    EXPECT_NEAR(hub->tint.g, 128.0f / 255.0f, 1e-6);
    EXPECT_NEAR(hub->tint.a, 128.0f / 255.0f, 1e-6);
    SceneObject* field = world.FindObject("Field");
    SceneObject* marker = field->FindChild("Marker");
    EXPECT_EQ(hub->other.Get(), marker);  // a hidden object is reached by reference
    EXPECT_FALSE(marker->ActiveSelf());
    ASSERT_EQ(hub->spots.size(), 2u);
    EXPECT_EQ(hub->spots[0].count, 40);
    EXPECT_EQ(hub->spots[0].marker.Get(), marker);
    EXPECT_NEAR(field->GetTransform().Forward().x, 1.0f, 1e-5);

    // The template copy keeps its internal references and takes the override.
    SceneObject* cart = world.FindObject("Cart 1");
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->Tag(), "TractorTralli");
    EXPECT_EQ(cart->GetTransform().Position(), (engine::Vector3{3, 0, 3}));
    SceneObject* wheel = cart->FindChild("Wheel");
    // The references inside the copy must lead to this cart and this wheel, not to the template or
    // another copy.
    EXPECT_EQ(cart->GetComponent<Recorder>()->other.Get(), wheel);
    EXPECT_EQ(wheel->GetComponent<Recorder>()->other.Get(), cart);
    EXPECT_EQ(wheel->GetComponent<Recorder>()->counter, 7);
    EXPECT_EQ(hub->peer.Get(), cart->GetComponent<Recorder>());

    // The call stored in the scene brings its own target and argument, so Invoke needs none and
    // the effect shows on Field.
    hub->clicked.Invoke();
    EXPECT_EQ(field->GetComponent<Recorder>()->counter, 5);
}

TEST_F(SceneManagerTest, DataAssetsAndTextAssetsLoadByName) {
    auto settings = engine::Resources::Load<testsupport::TestSettings>("Settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->TotalLevels, 30);
    EXPECT_EQ(settings->Spots.at(0).count, 3);
    // Loading the name twice gives the same object, so a change made through one holder is seen by
    // the other.
    EXPECT_EQ(engine::Resources::Load<testsupport::TestSettings>("Settings"), settings);  // shared
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Schedule")->text,
              "<TavoNumbers_SERVER/>\n");
    EXPECT_EQ(engine::Resources::Load<testsupport::TestSettings>("Nope"), nullptr);
    EXPECT_NE(engine::Log::Find("no data asset \"Nope\"", true), nullptr);
}

TEST_F(SceneManagerTest, DirectLoadReplacesTheSceneAtFrameEndAndKeepsPersistentObjects) {
    ASSERT_TRUE(SceneManager::LoadNow("Farm"));
    // Handles are kept instead of pointers because they can still be tested once the object is
    // destroyed: one turns false when its object is gone.
    engine::ObjectHandle field = world.FindObject("Field")->Handle();
    engine::ObjectHandle keeper = world.FindObject("Keeper")->Handle();
    world.Frame(0.02f);
    SceneManager::LoadScene("Town");
    // LoadScene only asks for the change. The old scene stays active until the next frame has run.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Farm");
    world.Frame(0.02f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Town");
    EXPECT_FALSE(field);
    EXPECT_TRUE(keeper);
    EXPECT_NE(world.FindObject("Market"), nullptr);
}

TEST_F(SceneManagerTest, MissingSceneIsLoggedAndTheCurrentSceneStays) {
    ASSERT_TRUE(SceneManager::LoadNow("Town"));
    SceneManager::LoadScene("Nowhere");
    world.Frame(0.02f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Town");
    EXPECT_NE(engine::Log::Find("no scene \"Nowhere\"", true), nullptr);
    // A name that leads out of the scene folder still gives an operation object, already marked as
    // failed before any frame runs.
    EXPECT_TRUE(SceneManager::LoadSceneAsync("../etc/passwd")->Failed());
}

// A large generated scene, so that the build spans several frames.
class AsyncLoadTest : public SceneManagerTest {
protected:
    void SetUp() override {
        // The base SetUp comes first. The content override set at the end then replaces the
        // fixture content for this test.
        SceneManagerTest::SetUp();
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("cropline-async-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "scenes");
        // This stream stays open until SetUp returns, and its destructor writes out the rest. The
        // file is therefore complete before the test body loads it.
        std::ofstream big(dir / "scenes" / "Big.json");
        big << "{\"objects\": [";
        for (int i = 0; i < 3000; ++i) {
            big << (i ? "," : "") << "{\"name\": \"Crop " << i
                << "\", \"components\": [{\"type\": \"Recorder\", \"fields\": {\"label\": "
                   "\"c\"}}]}";
        }
        big << "]}";
        std::ofstream(dir / "scenes" / "Small.json")
            << R"({"objects": [{"name": "Old"}, {"name": "Kept", "persistent": true}]})";
        engine::ContentPaths::SetOverride(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(AsyncLoadTest, ProgressStaysAtMostPointNineUntilActivationIsAllowed) {
    ASSERT_TRUE(SceneManager::LoadNow("Small"));
    engine::ObjectHandle old = world.FindObject("Old")->Handle();
    engine::ObjectHandle kept = world.FindObject("Kept")->Handle();
    auto op = SceneManager::LoadSceneAsync("Big");
    // Set before the first frame, so the load has no chance to switch scenes on its own.
    op->SetAllowSceneActivation(false);
    float last = 0.0f;
    bool sawMiddle = false;
    // The 200 frames must be enough to finish the build, as progress has to have reached 0.9 after
    // the loop. A value seen between 0.1 and 0.8 shows that the work was spread over frames and
    // not done in one.
    for (int i = 0; i < 200; ++i) {
        world.Frame(1.0f / 60);
        EXPECT_LE(op->Progress(), 0.9f);
        EXPECT_GE(op->Progress(), last);
        sawMiddle = sawMiddle || (op->Progress() > 0.1f && op->Progress() < 0.8f);
        last = op->Progress();
        EXPECT_FALSE(op->IsDone());
        EXPECT_EQ(SceneManager::ActiveSceneName(), "Small");
    }
    EXPECT_TRUE(sawMiddle);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_TRUE(old);
    op->SetAllowSceneActivation(true);
    world.Frame(1.0f / 60);  // completes in the frame activation is allowed
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Big");
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    // One Recorder for each generated object. The persistent object from the small scene has none,
    // so it does not add to the count.
    EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 3000u);
}

}  // namespace
