/*
 * Registers InventoryItemList as an asset type; the header binds its field.
 */
#include "game/menus/InventoryItemList.h"

namespace game {

CROPLINE_REGISTER_ASSET(InventoryItemList)

}  // namespace game
