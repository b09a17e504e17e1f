#include "game/savefile/StoreNoticeDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/FileFixture.h"
#include "game/savefile/StoreNoticeDialogue.h"
#include "support/KilledRun.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 0.25f;  // longer than the dialog's hide animation

// The display with the game's own dialog template, as the start-up scene holds it, over a
// store of the test's own; the dialogs animate as in the game.
class StoreNoticeDisplayTest : public ::testing::Test {
protected:
    StoreNoticeDisplayTest() {
        engine::PreferenceStore::Close();
        engine::PreferenceStore::TakeNotices();
        engine::Time::Reset();
        engine::Log::ClearCapture();
        engine::ContentPaths::SetOverride({});
        engine::TemplateLibrary::Clear();
        world.AddSystem(tweens);
    }
    ~StoreNoticeDisplayTest() override {
        world.RemoveSystem(tweens);
        engine::TemplateLibrary::Clear();
        engine::PreferenceStore::Close();
        engine::PreferenceStore::TakeNotices();
    }

    // A store file that is not a database, opened as the game opens its store.
    fs::path OpenDamagedStore(const std::string& name) {
        const fs::path file = folder.Path() / name / "prefs.sqlite";
        fs::create_directories(file.parent_path());
        folder.Write(name + "/prefs.sqlite", "this is not a database, just some text");
        engine::PreferenceStore::Open(file);
        return file;
    }

    StoreNoticeDisplay* MakeDisplay(const std::string& name = "StoreNoticeDisplay") {
        engine::ContentError error;
        engine::SceneObject* dialog = engine::TemplateLibrary::Get("DialogueStoreNotice", error);
        EXPECT_NE(dialog, nullptr) << error.ToText();
        auto* display = world.ActiveScene().CreateObject(name)->AddComponent<StoreNoticeDisplay>();
        display->Dialogue = dialog ? dialog->Handle() : engine::ObjectHandle{};
        return display;
    }

    // The dialogs on screen: copies of the template anywhere in the loaded scenes.
    std::vector<StoreNoticeDialogue*> OnScreen() {
        std::vector<StoreNoticeDialogue*> open;
        for (StoreNoticeDialogue* d : world.FindObjectsOfType<StoreNoticeDialogue>()) {
            if (!d->IsClosed()) {
                open.push_back(d);
            }
        }
        return open;
    }
    static std::string TextAt(StoreNoticeDialogue* dialog, const std::string& path) {
        engine::SceneObject* child = dialog->Owner().FindChild(path);
        return child ? child->GetComponent<engine::Text>()->text : "<no " + path + ">";
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(kFrame);
        }
    }
    // Presses OK as a click would and lets the hide animation run out.
    void PressOk(StoreNoticeDialogue* dialog) {
        dialog->Owner().FindChild("Card/OkButton")->GetComponent<engine::Button>()->Press();
        Frames(2);
    }

    engine::World world;
    engine::TweenSystem tweens;
    menustest::TempFolder folder;
};

TEST_F(StoreNoticeDisplayTest, DamagedStoresAreToldOneDialogAtATimeAcrossSceneLoads) {
    const fs::path first = OpenDamagedStore("a");
    const fs::path second = OpenDamagedStore("b");
    MakeDisplay();
    Frames(1);

    std::vector<StoreNoticeDialogue*> open = OnScreen();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(TextAt(open[0], "Card/Heading"), "Saved game");
    const std::string body = TextAt(open[0], "Card/Body");
    EXPECT_NE(body.find("damaged"), std::string::npos) << body;
    EXPECT_NE(body.find(first.string() + ".corrupt"), std::string::npos) << body;
    EXPECT_TRUE(fs::exists(first.string() + ".corrupt"));

    // A scene load leaves the display and its dialog, and the second notice keeps waiting.
    world.ReplaceActiveScene(std::make_unique<engine::Scene>("MainMenu"));
    Frames(3);
    open = OnScreen();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(TextAt(open[0], "Card/Body"), body);

    PressOk(open[0]);
    open = OnScreen();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_NE(TextAt(open[0], "Card/Body").find(second.string() + ".corrupt"), std::string::npos)
        << TextAt(open[0], "Card/Body");

    PressOk(open[0]);
    Frames(3);
    EXPECT_TRUE(OnScreen().empty());
    EXPECT_TRUE(world.FindObjectsOfType<StoreNoticeDialogue>().empty());  // removed, not hidden
}

TEST_F(StoreNoticeDisplayTest, ShowsNothingUntilAProblemIsMetThenShowsItOnce) {
    ASSERT_TRUE(engine::PreferenceStore::Open(folder.Path() / "good" / "prefs.sqlite"));
    engine::PreferenceStore::SetInt("Coins", 5);
    StoreNoticeDisplay* display = MakeDisplay();
    // The start-up scene loaded once more brings a second display, which leaves at once.
    const engine::ObjectHandle again = MakeDisplay("Again")->Owner().Handle();
    Frames(4);
    EXPECT_TRUE(OnScreen().empty());
    EXPECT_EQ(again.Get(), nullptr);
    EXPECT_EQ(StoreNoticeDisplay::Instance.Get(), display);

    // A problem met later in the run (here the store is reopened on a damaged file).
    OpenDamagedStore("later");
    Frames(1);
    ASSERT_EQ(OnScreen().size(), 1u);
    PressOk(OnScreen()[0]);
    Frames(3);
    EXPECT_TRUE(OnScreen().empty());
}

// A saved game whose log was damaged after a level end, and one that can only be read (its
// folder is read-only; opened for reading here, which takes the same path): the stored
// coins are there, and the "Saved game" dialog says what happened.
TEST_F(StoreNoticeDisplayTest, DamagedLogAndReadOnlyStoreKeepTheCoinsAndTellThePlayer) {
    const struct {
        const char* name;
        bool damageLog;
        const char* told;
    } cases[] = {
        {"log damaged after a level end", true, "the save log is damaged"},
        {"read-only store", false, "Saving is off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path live = folder.Path() / c.name / "live" / "prefs.sqlite";
        ASSERT_TRUE(engine::PreferenceStore::Open(live));
        engine::PreferenceStore::SetInt("TotalCoins", 300);
        engine::PreferenceStore::CommitProgress();
        // Two writes after it: a damaged last frame alone reads as the write under way.
        engine::PreferenceStore::SetInt("LaunchedCount", 2);
        engine::PreferenceStore::SetInt("LaunchedCount", 3);
        const fs::path file = folder.Path() / c.name / "prefs.sqlite";
        testsupport::CopyAsKilled(live, file);
        engine::PreferenceStore::Close();
        if (c.damageLog) {
            testsupport::DamageLogFrame(file, 0);
        }
        engine::PreferenceStore::Open(file, c.damageLog
                                                ? engine::PreferenceStore::Access::ReadWrite
                                                : engine::PreferenceStore::Access::ReadOnly);
        EXPECT_EQ(engine::PreferenceStore::GetInt("TotalCoins"), 300);

        StoreNoticeDisplay* display = MakeDisplay();
        Frames(1);
        std::vector<StoreNoticeDialogue*> open = OnScreen();
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(TextAt(open[0], "Card/Heading"), "Saved game");
        const std::string body = TextAt(open[0], "Card/Body");
        EXPECT_NE(body.find(c.told), std::string::npos) << body;
        if (c.damageLog) {
            EXPECT_NE(body.find(file.string() + "-wal.corrupt"), std::string::npos) << body;
        }
        PressOk(open[0]);
        Frames(3);
        EXPECT_TRUE(OnScreen().empty());
        engine::World::Current().Destroy(display->Owner());
        Frames(1);
        engine::PreferenceStore::Close();
    }
}

TEST_F(StoreNoticeDisplayTest, WithoutATemplateTheNoticeGoesToTheLog) {
    OpenDamagedStore("a");
    StoreNoticeDisplay* display = MakeDisplay();
    display->Dialogue = {};
    Frames(2);
    EXPECT_TRUE(OnScreen().empty());
    EXPECT_NE(engine::Log::Find("has no Dialogue template; the player is not shown: Your saved "
                                "progress was damaged",
                                true),
              nullptr);
    EXPECT_EQ(display->WaitingCount(), 0u);
}

}  // namespace
}  // namespace game
