#pragma once

#include <string>

#include "engine/core/math/Vector2.h"
#include "engine/input/Input.h"

namespace engine {

// The pointer an on-screen control follows: the first one pressed this frame inside the
// control's area takes it, and keeps it for as long as it stays down. Areas are
// fractions of the screen from its top left, both edges included.
class TouchArea {
public:
    enum class Hold { None, Taken, Held };

    // Drops a pointer that has lifted or gone, then takes a new one if none is held.
    // Taken: a pointer went down inside the area this frame; Held: the one followed
    // since an earlier frame is still down. Either way `state` is that pointer's state.
    // With `ignorePointerOverUI`, no pointer is taken while the UI has the pointer.
    Hold Update(Vector2 areaMin, Vector2 areaMax, bool ignorePointerOverUI, PointerState& state);
    bool Holding() const { return pointer_ >= 0; }
    void Release() { pointer_ = -1; }

    // Writes a control's value into its named virtual axes (an empty name is not written).
    static void WriteAxes(const std::string& horizontal, const std::string& vertical,
                          Vector2 value);

private:
    int pointer_ = -1;
};

}  // namespace engine
