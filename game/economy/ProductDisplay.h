#pragma once

#include <cstdint>
#include <string>

#include "engine/core/TypeBuilder.h"

namespace game {

// One cell of the product store to build: which product of the gameplay settings it
// shows, and the cell's icon (a sprite by resource name).
struct ProductDisplay {
    CROPLINE_RECORD(ProductDisplay)
    std::int32_t ProductId = 0;
    std::string Icon;

    static void Bind(engine::TypeBuilder<ProductDisplay>& t) {
        t.Field("ProductId", &ProductDisplay::ProductId).Field("Icon", &ProductDisplay::Icon);
    }
};

}  // namespace game
