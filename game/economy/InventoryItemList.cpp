/*
 * Registers the item list as an asset type; its header binds the field.
 */
#include "game/economy/InventoryItemList.h"

namespace game {

CROPLINE_REGISTER_ASSET(InventoryItemList)

}  // namespace game
