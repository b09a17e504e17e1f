#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TypeBuilder.h"

namespace game {

// The four wheel objects of one tractor or trolley model.
struct TractorTyres {
    CROPLINE_RECORD(TractorTyres)
    engine::ObjectHandle FL;
    engine::ObjectHandle FR;
    engine::ObjectHandle RR;
    engine::ObjectHandle RL;

    static void Bind(engine::TypeBuilder<TractorTyres>& t) {
        t.Field("FL", &TractorTyres::FL)
            .Field("FR", &TractorTyres::FR)
            .Field("RR", &TractorTyres::RR)
            .Field("RL", &TractorTyres::RL);
    }
};

}  // namespace game
