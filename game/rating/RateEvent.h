#pragma once

#include <cstdint>
#include <string>

#include "engine/core/TypeBuilder.h"

namespace game {

// One counted game event of the rating prompt: its name (also the stored key of its count)
// and the number of occurrences that brings up the prompt.
struct RateEvent {
    CROPLINE_RECORD(RateEvent)
    std::string RateEventName;
    std::int32_t RateEventLimit = 0;

    static void Bind(engine::TypeBuilder<RateEvent>& t) {
        t.Field("RateEventName", &RateEvent::RateEventName)
            .Field("RateEventLimit", &RateEvent::RateEventLimit);
    }
};

}  // namespace game
