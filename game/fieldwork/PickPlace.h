#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "game/fieldwork/ParkingPlace.h"
#include "game/gameplay/GamePlayController.h"

namespace game {

// How one pick place differs from the others: everything the six share is the place's
// code, everything they do not is a row of this table.
struct PickSpec {
    bool LevelInfo::*levelFlag = nullptr;                      // the place's own levels
    engine::ObjectHandle GamePlayController::*load = nullptr;  // shown in the trolley
    engine::ObjectHandle GamePlayController::*salePoint = nullptr;
    bool barOnStart = true;  // the bar takes `parkingScale` on start
    // The last arrow is hidden as soon as the trolley has parked; else only with the
    // guidance of the place's own levels.
    bool hidesArrowOnArrival = true;
    bool logsVehicleName = false;  // the "name " debug line on entering
    // Guidance after loading, in the place's own levels only.
    std::string objective;
    int arrow = -1;
    int marker = -1;  // -1: the pick place's marker stays shown
    // The level's own replacement of `objective` and `arrow`, when the level gives one: the
    // arrow shown last is hidden first.
    LevelGuidance LevelInfo::*levelGuidance = nullptr;
};

// A red spot where a load is put into the trolley. The tractor with trolley parks on it
// (see ParkingPlace); once parked, the last arrow goes, the tractor and trolley are put at
// TTralliPos and TralliPos (bodies left as they are), the place hides itself for good (it
// serves once), the hub's black fade is shown, and 0.1 s later the load appears in the
// trolley together with its sale point. In the place's own levels the objective, arrows
// and marker then point to the sale point. The named places are configurations of this
// one: each gives its row of the table.
class PickPlace : public ParkingPlace {
    CROPLINE_COMPONENT(PickPlace, ParkingPlace)
public:
    engine::ComponentRef<GamePlayController> gController;  // found by type on create

    // Delayed call by name: shows the load and the sale point.
    void ShowLoad();

    virtual const PickSpec& Plan() const = 0;
    // True when the selected level is one of this place's own levels.
    bool InOwnLevel() const;

    static constexpr float LoadDelaySeconds = 0.1f;

    static void Bind(engine::TypeBuilder<PickPlace>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnParked() override;
    void OnVehicleEnter(engine::Collider& vehicle) override;

    // Set by a place that keeps its own copy of the level index, the hub's, on start.
    std::int32_t* levelNoSlot_ = nullptr;

private:
    void Guide(GamePlayController& hub) const;
};

}  // namespace game
