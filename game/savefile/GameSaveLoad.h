#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Text.h"
#include "game/savefile/UserData.h"

namespace game {

// A small developer panel that saves the position of `player` with a fixed player name to
// "SaveData.xml" in the application's data folder, and moves the player back there on
// load. On start it builds its screen: "Save" and "Load" buttons and their messages at
// fixed pixel rectangles from the top-left corner. Saving replaces the file atomically;
// loading a file that is missing, unreadable or not a save file moves nothing and says why.
class GameSaveLoad : public engine::Component {
    CROPLINE_COMPONENT(GameSaveLoad, engine::Component)
public:
    // x, y (from the top-left corner), width, height, in pixels.
    struct ScreenRect {
        float x, y, width, height;
    };
    static constexpr ScreenRect kSaveButton{10, 80, 100, 20};
    static constexpr ScreenRect kLoadButton{10, 100, 100, 20};
    static constexpr ScreenRect kSaveMessage{10, 120, 400, 40};
    static constexpr ScreenRect kLoadMessage{10, 140, 400, 40};

    engine::ObjectHandle player;
    std::string fileLocation;  // the data folder, set on start
    std::string fileName;      // "SaveData.xml", set on start
    std::string playerName;    // set on start
    UserData myData;
    std::string _data;  // the last XML text read or written
    engine::Vector3 VPosition;

    // The file: the data folder joined with the file name by the platform's separator.
    std::string SavePath() const;
    void Save();
    void Load();

    // The panel's message texts (made on start).
    engine::Text* SaveMessage() const { return saveMessage_.Get(); }
    engine::Text* LoadMessage() const { return loadMessage_.Get(); }

    static void Bind(engine::TypeBuilder<GameSaveLoad>& t);

protected:
    void Start() override;

private:
    void BuildPanel();

    engine::ComponentRef<engine::Text> saveMessage_;
    engine::ComponentRef<engine::Text> loadMessage_;
};

}  // namespace game
