#include "engine/core/DataAsset.h"

namespace engine {
CROPLINE_REGISTER_ASSET(TextAsset)
}  // namespace engine
