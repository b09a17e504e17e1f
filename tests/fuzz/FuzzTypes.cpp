/*
 * Registers the fuzz types so that content can name them.
 */
#include "FuzzTypes.h"

namespace fuzz {
CROPLINE_REGISTER_ASSET(Settings)
CROPLINE_REGISTER_COMPONENT(Everything)
}  // namespace fuzz
