#pragma once

#include <string>

namespace game {
struct LevelInfo;
}

namespace game::autoplay {

// What a level asks of the player, read from its record's flags. Harvest-and-store comes
// before the plain kinds since its record also sets the grain flag.
enum class MissionKind {
    None,
    Harvest,
    HarvestAndStore,
    Grain,
    Plough,
    Sow,
    Water,
    Spray,
    Animals,
    Hay,
    WheatBags,
    Wool,
    Milk,
    Plants,
};

MissionKind KindOf(const LevelInfo& level);
// A short name for the report: "harvest", "plough", "transport-wool"...
std::string MissionName(MissionKind kind);
bool IsTransport(MissionKind kind);

}  // namespace game::autoplay
