#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

namespace game {

// A probe of the process-wide singleton pattern: at most one lives, across scene changes.
// The first one created becomes the instance and survives scene loads; every later one
// removes its own object at once.
class PersistentSingletonProbe : public engine::Component {
    CROPLINE_COMPONENT(PersistentSingletonProbe, engine::Component)
public:
    // The living instance; else the one found in the scene; else a new object named
    // "PersistentSingletonProbe" carrying one.
    static PersistentSingletonProbe& Instance();

protected:
    void Awake() override;

private:
    static inline engine::ComponentRef<PersistentSingletonProbe> instance_;
};

}  // namespace game
