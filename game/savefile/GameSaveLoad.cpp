/*
 * Moves a player's position and name between the scene, `myData` and an XML file, driven by two
 * buttons built in code. Start fills in the folder and file name that SavePath joins, then builds
 * the panel and its message texts. Save runs from the transform through `myData` and `_data` to
 * disk; Load runs the other way and changes `myData` and the player after the whole text has
 * parsed. Read, write and parse failures go to the log and to the message belonging to the button.
 */
#include "game/savefile/GameSaveLoad.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/io/DataFolders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/base/AtomicFile.h"

namespace game {

CROPLINE_REGISTER_COMPONENT_AS(GameSaveLoad, "_GameSaveLoad")

namespace {

constexpr const char* kSaveFileName = "SaveData.xml";
constexpr const char* kPlaceholderName = "Farmer Jo";

// A widget rectangle placed in pixels from the top-left corner of its parent.
engine::SceneObject* Place(engine::SceneObject& parent, const std::string& name,
                           const GameSaveLoad::ScreenRect& r) {
    // Anchors and pivot share the parent's top-left corner and y points up, so a distance down
    // from the top becomes negative: kSaveButton, with x 10 and y 80, gets the anchored position
    // (10, -80). Since both anchors are one point, `sizeDelta` is the size itself.
    engine::SceneObject* o = parent.GetScene()->CreateObject(name, &parent);
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0, 1};
    rect->anchorMax = {0, 1};
    rect->pivot = {0, 1};
    rect->anchoredPosition = {r.x, -r.y};
    rect->sizeDelta = {r.width, r.height};
    return o;
}

engine::Text* AddText(engine::SceneObject& o, int size, engine::Color color) {
    auto* text = o.AddComponent<engine::Text>();
    text->fontSize = size;
    text->color = color;
    // Text takes no pointer hits: a caption covers its whole button, and the messages are there
    // just to be read.
    text->raycastTarget = false;
    return text;
}

}  // namespace

void GameSaveLoad::Bind(engine::TypeBuilder<GameSaveLoad>& t) {
    using G = GameSaveLoad;
    // The strings are the bound names, and some differ from their members (`_Player` for
    // `player`), so renaming a member must not change its string.
    t.Field("_Player", &G::player)
        .Field("_FileLocation", &G::fileLocation)
        .Field("_FileName", &G::fileName)
        .Field("_PlayerName", &G::playerName)
        .Field("myData", &G::myData)
        .Field("_data", &G::_data)
        .Field("VPosition", &G::VPosition)
        .Method("Save", &G::Save)
        .Method("Load", &G::Load);
}

void GameSaveLoad::Start() {
    // These assignments replace whatever the three fields held before, including values set
    // through their bindings; `player` is left as it was.
    fileLocation = engine::DataFolders::UserDataDir().string();
    fileName = kSaveFileName;
    playerName = kPlaceholderName;
    BuildPanel();
}

void GameSaveLoad::BuildPanel() {
    engine::SceneObject* panel = Owner().GetScene()->CreateObject("SaveLoadPanel", &Owner());
    auto* rect = panel->AddComponent<engine::RectTransform>();
    // Anchors in opposite corners with a zero `sizeDelta` stretch the panel over its parent, so
    // the pixel rectangles below count from the parent's top-left corner.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    panel->AddComponent<engine::Canvas>()->sortingOrder = 90;
    // The click listeners outlive this function, so they copy this reference and the method
    // pointer. The reference is tested on each click, and a click does nothing once the component
    // is gone.
    engine::ComponentRef<GameSaveLoad> self(this);
    auto button = [&](const char* label, const ScreenRect& r, void (GameSaveLoad::*action)()) {
        engine::SceneObject* b = Place(*panel, label, r);
        b->AddComponent<engine::Image>()->color = {0.18f, 0.42f, 0.23f, 0.9f};
        b->AddComponent<engine::Button>()->onClick.AddListener([self, action] {
            if (GameSaveLoad* s = self.Get()) {
                (s->*action)();
            }
        });
        // The caption is a child of the button, so its rectangle starts at 0, 0 and not at the
        // button's place on the panel.
        engine::SceneObject* caption = Place(*b, "Label", {0, 0, r.width, r.height});
        engine::Text* text = AddText(*caption, 14, {1, 1, 1, 1});
        text->text = label;
        text->alignment = engine::TextAnchor::MiddleCenter;
    };
    button("Save", kSaveButton, &GameSaveLoad::Save);
    button("Load", kLoadButton, &GameSaveLoad::Load);
    saveMessage_ = AddText(*Place(*panel, "SaveMessage", kSaveMessage), 14, {1, 1, 1, 1});
    loadMessage_ = AddText(*Place(*panel, "LoadMessage", kLoadMessage), 14, {1, 1, 1, 1});
}

std::string GameSaveLoad::SavePath() const {
    // The path operator adds a separator where one is needed; an absolute `fileName` would replace
    // the folder altogether.
    return (std::filesystem::path(fileLocation) / fileName).string();
}

void GameSaveLoad::Save() {
    if (engine::Text* message = saveMessage_.Get()) {
        message->text = "Saving to: " + fileLocation;
    }
    engine::SceneObject* target = player.Get();
    // Without a player the save still goes ahead, with the position `myData` already holds from an
    // earlier save or load, or its initial zeros.
    if (target) {
        const engine::Vector3 p = target->GetTransform().Position();
        myData._iUser.x = p.x;
        myData._iUser.y = p.y;
        myData._iUser.z = p.z;
    }
    myData._iUser.name = playerName;
    _data = myData.ToXml();
    std::string error;
    if (!AtomicFile::Write(SavePath(), _data, error)) {
        engine::Log::Error("Save file not written: " + error);
        // Replaces the "Saving to" line set at the top; after a successful write that line stays
        // on screen.
        if (engine::Text* message = saveMessage_.Get()) {
            message->text = "Could not save: " + error;
        }
        return;
    }
    engine::Log::Debug("File written.");
}

void GameSaveLoad::Load() {
    if (engine::Text* message = loadMessage_.Get()) {
        message->text = "Loading from: " + fileLocation;
    }
    std::string text, error;
    if (!AtomicFile::Read(SavePath(), text, error)) {
        engine::Log::Error("Save file not read: " + error);
        if (engine::Text* message = loadMessage_.Get()) {
            message->text = "Could not load: " + error;
        }
        return;
    }
    _data = text;
    engine::Log::Debug("File Read");
    if (_data.empty()) {
        return;
    }
    // Parsing fills a separate record, so a text that fails halfway leaves `myData`, `VPosition`
    // and the player as they were.
    std::optional<UserData> read = UserData::FromXml(_data, error);
    if (!read) {
        engine::Log::Error("Save file not read: " + SavePath() + ": " + error);
        if (engine::Text* message = loadMessage_.Get()) {
            message->text = "Could not load: " + error;
        }
        return;
    }
    myData = *read;
    // `VPosition` takes the loaded position even when there is no player to move.
    VPosition = {myData._iUser.x, myData._iUser.y, myData._iUser.z};
    if (engine::SceneObject* target = player.Get()) {
        target->GetTransform().SetPosition(VPosition);
    }
    engine::Log::Debug(myData._iUser.name);
}

}  // namespace game
