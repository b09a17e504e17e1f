#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Text.h"

namespace game {

// Types the description of the level being played (the stored "LevelNo") into `text`
// letter by letter, one frame and then `time` seconds per letter, and appends the level's
// number (from 1) to the `level` label. A level outside the 30 descriptions types nothing.
class TextAnim : public engine::Component {
    CROPLINE_COMPONENT(TextAnim, engine::Component)
public:
    float time = 0.05f;
    engine::ComponentRef<engine::Text> text;
    engine::ComponentRef<engine::Text> level;

    static constexpr std::size_t LevelCount = 30;
    static const std::array<const char*, LevelCount>& LevelDescriptions();
    // The description of level `index` (from 0), or "" outside them.
    static std::string DescriptionOf(int index);

    // For screens where the stored level changes while the text is shown (a level picked on
    // the selection screen): when the stored "LevelNo" differs from the level being shown,
    // the typing starts again for the stored level, and the label shows its number in place
    // of the old one. Nothing when the stored level is the one shown or before start.
    void ShowStoredLevel();

    static void Bind(engine::TypeBuilder<TextAnim>& t);

protected:
    void Start() override;

private:
    void Type(int levelIndex);

    std::string story_;
    int currentValue_ = 0;
    bool started_ = false;
    std::string labelPrefix_;  // the label's own text, before any number was appended
    engine::RoutineId typing_{};
};

}  // namespace game
