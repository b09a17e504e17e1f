#pragma once

#include "engine/core/TypeBuilder.h"

namespace game {

// The base of every effect record of a widget style and of the sound record: whether the
// effect or sound is present on the widget at all.
struct ZEKTUIStyleEffect {
    CROPLINE_RECORD(ZEKTUIStyleEffect)
public:
    bool enabled = false;
    bool foldOut = false;  // authoring display state only

    static void Bind(engine::TypeBuilder<ZEKTUIStyleEffect>& t) {
        t.Field("enabled", &ZEKTUIStyleEffect::enabled)
            .Field("foldOut", &ZEKTUIStyleEffect::foldOut);
    }
};

}  // namespace game
