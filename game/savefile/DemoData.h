#pragma once

#include <string>

#include "engine/core/TypeBuilder.h"

namespace game {

// The saved player: a position and a name.
struct DemoData {
    CROPLINE_RECORD(DemoData)
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    std::string name;

    static void Bind(engine::TypeBuilder<DemoData>& t) {
        t.Field("x", &DemoData::x)
            .Field("y", &DemoData::y)
            .Field("z", &DemoData::z)
            .Field("name", &DemoData::name);
    }
};

}  // namespace game
