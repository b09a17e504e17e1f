#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

// What the level grid shows beyond the selection rules: a finished level carries its
// "Done" badge (a child of that name: open and below the highest open level), and a tap on
// a locked level shakes it and says which level opens it, in `Note`, for `NoteSeconds` of
// real time. It reads the grid as the selection left it (a level is locked while its lock
// overlay, child 1, shows), so it never disagrees with the rules that choose and lock.
class LevelSelectionMarks : public engine::Component {
    CROPLINE_COMPONENT(LevelSelectionMarks, engine::Component)
public:
    std::vector<engine::ObjectHandle> Levels;  // the level buttons, in level order
    engine::ComponentRef<engine::Text> Note;
    float NoteSeconds = 2.5f;

    // A press on level `index` (0-based); the buttons call it besides their own listeners.
    void LevelPressed(int index);

    static void Bind(engine::TypeBuilder<LevelSelectionMarks>& t);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool Locked(std::size_t index) const;
    int HighestOpen() const;

    double noteUntil_ = -1.0;
};

}  // namespace game
