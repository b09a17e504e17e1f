#pragma once

#include <cstdint>
#include <string>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Color.h"
#include "engine/render/Material.h"
#include "game/gameplay/GamePlayController.h"

namespace game {

// How one implement differs from the others: everything the four share is the machine's
// code, everything they do not is a row of this table.
struct ImplementSpec {
    bool LevelInfo::*levelFlag = nullptr;
    engine::ObjectHandle LevelInfo::*levelObject = nullptr;  // hidden, shown in own levels
    float LevelInfo::*target = nullptr;
    bool setsBarColour = false;
    engine::Color barColour;
    // Work button: a shower switched on and off, else a lowered/raised body with clips.
    bool showerWork = false;
    std::string downClip, upClip;
    float lowerDelay = 0.0f;      // lowered state set this long after the press (0: at once)
    std::string attachClip;       // played on the attacher when attached; empty: none
    bool sitsAtConnector = true;  // else at the attacher itself
    bool linkageShown = true;     // the connector is shown while attached
    float settleSeconds = 0.5f;
    bool showAttacherOnSettle = true;
    std::string workTag;  // crop spots counted; empty: the plough's own field work
    bool notAttachedHidesPanel = true;
    bool leaveHidesCloseOpen = false;
    bool leaveHidesPanel = false;
    int detachMarker = -1;  // shown after hiding the last marker on detach; -1: no change
};

// One implement lying on the farm that works with the tractor (vehicle index 2). The
// tractor's hitch (tag "TAttacher") in the implement's trigger offers the attach button;
// attached, the work button lowers it or switches its shower on; at work it counts the crop
// spots of its tag in the trigger (each once, its collider removed) until the level target
// is met, which completes the level once, 1 s later. Attached in one of its own levels, it
// shows that level's AttachGuidance. Detached, it falls where it is and
// settles. The named implements are configurations of this machine: their fields bind to
// its slots under their own names.
class ImplementMachine : public engine::Component {
    CROPLINE_COMPONENT(ImplementMachine, engine::Component)
public:
    // --- Shared by all four ---
    engine::ObjectHandle close;  // on the attach button while detached
    engine::ObjectHandle open;   // ... while attached
    engine::ObjectHandle Machines;
    engine::ObjectHandle statusBar;
    engine::ComponentRef<GamePlayController> gController;
    std::int32_t CurrentFarmStatus = 0;
    float MaxFarmStatus = 100.0f;

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Delayed calls by name.
    void Settle();
    void CompleteLevel();
    void SetLowered();

    virtual const ImplementSpec& Plan() const = 0;
    bool InOwnLevel() const;

    static void Bind(engine::TypeBuilder<ImplementMachine>& t);

protected:
    // The named members of a configuration that the machine works through.
    struct Slots {
        engine::ObjectHandle* machine = nullptr;
        engine::ObjectHandle* attacher = nullptr;
        engine::ObjectHandle* connector = nullptr;
        engine::ObjectHandle* attachBtn = nullptr;
        engine::ObjectHandle* workBtn = nullptr;
        engine::ObjectHandle* statusPanel = nullptr;
        engine::ObjectHandle* shower = nullptr;
        engine::AssetRef<engine::Material>* material = nullptr;
        std::int32_t* count = nullptr;
        bool* attached = nullptr;
        bool* working = nullptr;
        bool* completion = nullptr;         // set once completion is scheduled
        bool completionStartsTrue = false;  // the plough's `flag`: cleared instead
    };

    void Awake() override;
    void Start() override;

    void AttachClick();
    void WorkClick();
    // Counts one crop spot and checks the target.
    void Count();
    // True once completion is scheduled; marks it.
    bool TakeCompletion();
    const LevelInfo* Level() const;

    Slots slots_;

private:
    void Attach();
    void Detach();
    void WorkSpot(engine::Collider& spot);
    void ShowWorkButtons(bool attached);
};

}  // namespace game
