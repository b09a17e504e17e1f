/*
 * Turns the flags of a level record into one mission kind, and gives for that kind a short name
 * and whether it is a transport. The pilot asks for the kind once the level's scene is found,
 * keeps the name for the report and has the plan built from the kind.
 */
#include "game/autoplay/MissionKind.h"

#include "game/gameplay/LevelInfo.h"

namespace game::autoplay {

// The first flag found set wins, so the order of the tests is the priority: a record with both
// cultivateAndStore and dropWheatStorageHouse gives HarvestAndStore, not Grain. With none of these
// flags set the result is None.
MissionKind KindOf(const LevelInfo& l) {
    if (l.cultivateAndStore) {
        return MissionKind::HarvestAndStore;
    }
    if (l.doesCultivates) {
        return MissionKind::Harvest;
    }
    if (l.dropWheatStorageHouse) {
        return MissionKind::Grain;
    }
    if (l.doesHull) {
        return MissionKind::Plough;
    }
    if (l.doesDrill) {
        return MissionKind::Sow;
    }
    if (l.doesWater) {
        return MissionKind::Water;
    }
    if (l.doesSpray) {
        return MissionKind::Spray;
    }
    if (l.animalsTransport) {
        return MissionKind::Animals;
    }
    if (l.assetsTransport) {
        return MissionKind::Hay;
    }
    if (l.wheatTransport) {
        return MissionKind::WheatBags;
    }
    if (l.woolTransport) {
        return MissionKind::Wool;
    }
    if (l.MilkTransport) {
        return MissionKind::Milk;
    }
    if (l.PlantsTransport) {
        return MissionKind::Plants;
    }
    return MissionKind::None;
}

// Without a default case, compilers that check enum switches can warn about a new kind that has no
// name here.
std::string MissionName(MissionKind kind) {
    switch (kind) {
        case MissionKind::None:
            return "none";
        case MissionKind::Harvest:
            return "harvest";
        case MissionKind::HarvestAndStore:
            return "harvest-store";
        case MissionKind::Grain:
            return "grain";
        case MissionKind::Plough:
            return "plough";
        case MissionKind::Sow:
            return "sow";
        case MissionKind::Water:
            return "water";
        case MissionKind::Spray:
            return "spray";
        case MissionKind::Animals:
            return "animals";
        case MissionKind::Hay:
            return "hay";
        case MissionKind::WheatBags:
            return "wheat-bags";
        case MissionKind::Wool:
            return "wool";
        case MissionKind::Milk:
            return "milk";
        case MissionKind::Plants:
            return "plants";
    }
    // Reached only by a value outside the enumerators.
    return "none";
}

bool IsTransport(MissionKind kind) {
    switch (kind) {
        case MissionKind::Animals:
        case MissionKind::Hay:
        case MissionKind::WheatBags:
        case MissionKind::Wool:
        case MissionKind::Milk:
        case MissionKind::Plants:
            return true;
        // A kind added to the enum counts as no transport until it is listed above.
        default:
            return false;
    }
}

}  // namespace game::autoplay
