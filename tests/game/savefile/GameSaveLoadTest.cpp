/*
 * Covers saving a player's position and name to an XML file and loading them back, along with
 * unreadable files and the panel's buttons. The fixture points the data folder at a temporary one,
 * places a player and starts the panel with it. The tests then go through Save and Load and
 * compare the file, the labels, the log and the player's transform.
 */
#include "game/savefile/GameSaveLoad.h"

#include "engine/io/DataFolders.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/menus/FileFixture.h"
#include "tests/game/menus/MenusFixture.h"

namespace game {
namespace {

class GameSaveLoadTest : public menustest::MenusTest {
protected:
    GameSaveLoadTest() {
        // Redirected before the panel becomes active, so that its files land in the temporary
        // folder from the start.
        engine::DataFolders::SetOverride(folder.Path());
        player = Make("Farmer");
        // 12.5 and -3075.25 are exact in binary but 0.1 is not, so y shows whether the text keeps
        // enough digits to give the same float back.
        player->GetTransform().SetPosition({12.5f, 0.1f, -3075.25f});
        engine::SceneObject* o = Hidden("SaveLoad");
        panel = o->AddComponent<GameSaveLoad>();
        // Assigned while the object is still inactive, so the panel already has its player when
        // SetActive starts it.
        panel->player = player->Handle();
        o->SetActive(true);
        Frames(1);
    }
    // This body runs before the members are destroyed, so the override is dropped while the folder
    // object still exists.
    ~GameSaveLoadTest() override { engine::DataFolders::SetOverride({}); }

    menustest::TempFolder folder;
    engine::SceneObject* player = nullptr;
    GameSaveLoad* panel = nullptr;
};

TEST_F(GameSaveLoadTest, SavesThePlayerToTheDataFolderInTheKnownFormat) {
    EXPECT_EQ(panel->fileName, "SaveData.xml");
    EXPECT_EQ(panel->SavePath(), (folder.Path() / "SaveData.xml").string());
    // The ampersand has to be escaped in XML, which the comparison with the fixture file covers.
    panel->playerName = "Farmer Jo & Sam";
    panel->Save();
    EXPECT_TRUE(Logged("File written."));
    EXPECT_EQ(folder.Read("SaveData.xml"), menustest::Fixture("SaveData.xml"));
    EXPECT_EQ(panel->_data, menustest::Fixture("SaveData.xml"));
    EXPECT_EQ(panel->SaveMessage()->text, "Saving to: " + folder.Path().string());
}

TEST_F(GameSaveLoadTest, LoadingPutsThePlayerBackWhereItWasSaved) {
    panel->Save();
    // Moved away first, so the old coordinates can only come back through Load.
    player->GetTransform().SetPosition({0, 0, 0});
    panel->Load();
    EXPECT_TRUE(Logged("File Read"));
    EXPECT_TRUE(Logged("Farmer Jo"));
    const engine::Vector3 p = player->GetTransform().Position();
    EXPECT_EQ(p.x, 12.5f);
    EXPECT_EQ(p.y, 0.1f);
    EXPECT_EQ(p.z, -3075.25f);
    EXPECT_EQ(panel->VPosition.z, -3075.25f);
    EXPECT_EQ(panel->LoadMessage()->text, "Loading from: " + folder.Path().string());
}

// Each way the save file can be unreadable moves nothing and tells the player why, naming
// the file: an empty file or a directory in its place is no longer read as nothing.
TEST_F(GameSaveLoadTest, AMissingEmptyOrBrokenFileMovesNothing) {
    struct Case {
        const char* contents;  // null: no file; "/": a directory
        const char* message;
    };
    for (Case c : {Case{nullptr, "SaveData.xml: no such file"},
                   Case{"", "SaveData.xml: is empty (0 bytes), not a saved file"},
                   Case{"/", "SaveData.xml: is a directory, not a saved file"},
                   Case{"<UserData><_iUser>", "at byte"}}) {
        SCOPED_TRACE(c.message);
        // remove_all takes a file, a directory or nothing at all, so each case starts with the
        // name free whatever the last one left.
        std::filesystem::remove_all(folder.Path() / "SaveData.xml");
        // The null test has to come first, since a std::string must not be built from a null
        // pointer.
        if (c.contents && std::string(c.contents) == "/") {
            std::filesystem::create_directory(folder.Path() / "SaveData.xml");
        } else if (c.contents) {
            folder.Write("SaveData.xml", c.contents);
        }
        // Neither the origin nor the fixture's position, so a load that wrote zeros would show up
        // in x.
        player->GetTransform().SetPosition({1, 2, 3});
        panel->Load();
        EXPECT_EQ(player->GetTransform().Position().x, 1.0f);
        EXPECT_NE(panel->LoadMessage()->text.find(c.message), std::string::npos)
            << panel->LoadMessage()->text;
        EXPECT_TRUE(Logged("Save file not read: ", true));
    }
}

TEST_F(GameSaveLoadTest, ThePanelHasItsButtonsAtTheirPixelPlaces) {
    engine::SceneObject* save = panel->Owner().FindChild("SaveLoadPanel/Save");
    ASSERT_NE(save, nullptr);
    auto* rect = save->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->anchoredPosition.x, 10.0f);
    EXPECT_EQ(rect->anchoredPosition.y, -80.0f);
    EXPECT_EQ(rect->sizeDelta.x, 100.0f);
    // Pressing the button instead of calling Save tests its wiring. The folder is new for this
    // test, so the file can only come from this press.
    save->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "SaveData.xml"));
    EXPECT_NE(panel->Owner().FindChild("SaveLoadPanel/Load"), nullptr);
}

}  // namespace
}  // namespace game
