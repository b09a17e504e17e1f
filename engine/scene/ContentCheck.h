#pragma once

#include <string>
#include <vector>

#include "engine/scene/ContentFileKind.h"
#include "engine/scene/ContentSpec.h"

namespace engine {

// Reads and builds every scene, template and data asset under the content folder, and the
// build list, without running anything. Every problem found goes to `problems` (each with
// its file); false when there is one. A folder, device or link to nowhere where one of
// these files is expected is a problem too.
bool CheckContent(std::vector<ContentError>& problems, std::size_t* checkedFiles = nullptr);

// Checks every file of each kind under the content folder with the kind's check, in name
// order: each one that fails, each entry with a kind's extension that is not a regular
// file (a folder where a file is expected), and two files of one kind that share a
// resource name (the game reads only one of them) go to `problems`. Adds the number of
// files checked to `checkedFiles`; false when there is a problem.
bool CheckContentFiles(const std::vector<ContentFileKind>& kinds,
                       std::vector<ContentError>& problems, std::size_t& checkedFiles);

}  // namespace engine
