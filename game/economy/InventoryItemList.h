#pragma once

#include <vector>

#include "engine/core/DataAsset.h"
#include "game/economy/InventoryItem.h"

namespace game {

// A data asset holding a list of items ({"type": "InventoryItemList", ...}).
struct InventoryItemList {
    CROPLINE_ASSET(InventoryItemList)
    std::vector<InventoryItem> itemList;

    static void Bind(engine::TypeBuilder<InventoryItemList>& t) {
        t.Field("itemList", &InventoryItemList::itemList);
    }
};

}  // namespace game
