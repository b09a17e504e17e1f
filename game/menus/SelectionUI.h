#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Color.h"
#include "game/audio/SoundController.h"

namespace game {

// The game's level selection. Each entry of `Levels` is one level's button, in level
// order, laid out by child position: child 0 (whose own child 0 carries the frame image),
// child 1 the lock overlay, child 2 the selection marker. Levels above the stored
// "lockFrom" are locked; the chosen level ("LevelNo") is marked and framed in orange, the
// others framed in grey.
class SelectionUI : public engine::Component {
    CROPLINE_COMPONENT(SelectionUI, engine::Component)
public:
    // The number of levels of the game, stored under "TotalLevels" on every start.
    static constexpr std::int32_t kGameLevelCount = 30;
    static constexpr engine::Color kChosenFrame{1.0f, 165.0f / 255.0f, 0.0f, 1.0f};
    static constexpr engine::Color kOtherFrame{0.5f, 0.5f, 0.5f, 1.0f};

    std::vector<engine::ObjectHandle> Levels;
    engine::ObjectHandle loading;
    engine::ComponentRef<SoundController> GameSounds;
    std::int32_t LevelNo = 0;
    std::int32_t lockFrom = 0;

    // Shows each level's lock exactly when its index is above `lockFrom`.
    void LockedLevels();
    // Chooses level `LNo` unless it is locked (then nothing happens).
    void LevelBPressed(int LNo);
    // Loading overlay, click, then straight to "GamePlay" / "MainMenu".
    void NextClick();
    void HomeClick();

    static void Bind(engine::TypeBuilder<SelectionUI>& t);

protected:
    void Start() override;

private:
    void Highlight();
};

}  // namespace game
