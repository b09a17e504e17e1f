#pragma once

#include <string>

#include "engine/scene/ContentSpec.h"

namespace engine {

// Reads and builds every scene, template and data asset under the content folder, and the
// build list, without running anything. False at the first problem.
bool CheckContent(ContentError& error, std::size_t* checkedFiles = nullptr);

}  // namespace engine
