#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/ContentFileKind.h"
#include "engine/scene/ContentSpec.h"

namespace game {

// The packaged files besides scenes, templates and data assets, each read by the loader the
// game itself uses, so that `cropline --check-content` refuses what the game would refuse
// or fall back from: fonts (the UI's face loader and the text renderer's), textures
// (decoded), sounds (decoded), the ad schedules (through the schedule lint: its errors,
// not its warnings), the brands file (through the brands reader), the ad mediation SDK's
// behaviour file, and every other text asset (read).
class ContentFileCheck {
public:
    static std::vector<engine::ContentFileKind> Kinds();

    // Checks every file of every kind under the content folder; each problem (naming the
    // file and what is wrong) goes to `problems`. Adds the files checked to `checkedFiles`;
    // false when there is a problem.
    static bool Run(std::vector<engine::ContentError>& problems, std::size_t& checkedFiles);
};

}  // namespace game
