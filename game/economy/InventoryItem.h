#pragma once

#include <string>

#include "engine/core/TypeBuilder.h"

namespace game {

// One item of an item list: plain data, used by no screen yet. The icon is a sprite and the
// object a template, each by resource name.
struct InventoryItem {
    CROPLINE_RECORD(InventoryItem)
    std::string itemName = "New Item";
    std::string itemIcon;
    std::string itemObject;
    bool isUnique = false;
    bool isIndestructible = false;
    bool isQuestItem = false;
    bool isStackable = false;
    bool destroyOnUse = false;
    float encumbranceValue = 0.0f;

    static void Bind(engine::TypeBuilder<InventoryItem>& t) {
        t.Field("itemName", &InventoryItem::itemName)
            .Field("itemIcon", &InventoryItem::itemIcon)
            .Field("itemObject", &InventoryItem::itemObject)
            .Field("isUnique", &InventoryItem::isUnique)
            .Field("isIndestructible", &InventoryItem::isIndestructible)
            .Field("isQuestItem", &InventoryItem::isQuestItem)
            .Field("isStackable", &InventoryItem::isStackable)
            .Field("destroyOnUse", &InventoryItem::destroyOnUse)
            .Field("encumbranceValue", &InventoryItem::encumbranceValue);
    }
};

}  // namespace game
