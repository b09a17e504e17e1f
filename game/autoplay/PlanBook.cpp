/*
 * Hands a mission kind to the builder that knows its steps and passes that builder's result and
 * failure reason straight back.
 */
#include "game/autoplay/PlanBook.h"

#include "game/autoplay/GrainPlan.h"
#include "game/autoplay/HarvestPlan.h"
#include "game/autoplay/ImplementPlan.h"
#include "game/autoplay/TransportPlan.h"

namespace game::autoplay {

bool PlanBook::Build(MissionKind kind, PilotContext& ctx, MissionPlan& plan, std::string& why) {
    switch (kind) {
        case MissionKind::Harvest:
            return HarvestPlan::Build(ctx, false, plan, why);
        case MissionKind::HarvestAndStore:
            // The grain builder runs only once the harvest builder has succeeded, so a failed
            // harvest keeps its own reason in why.
            return HarvestPlan::Build(ctx, true, plan, why) && GrainPlan::Build(ctx, plan, why);
        case MissionKind::Grain:
            return GrainPlan::Build(ctx, plan, why);
        case MissionKind::Plough:
        case MissionKind::Sow:
        case MissionKind::Water:
        case MissionKind::Spray:
            return ImplementPlan::Build(ctx, kind, plan, why);
        case MissionKind::None:
            why = "the level sets no mission";
            return false;
        // Kinds not listed above land here, and TransportPlan refuses those it has no goods for.
        default:
            return TransportPlan::Build(ctx, kind, plan, why);
    }
}

}  // namespace game::autoplay
