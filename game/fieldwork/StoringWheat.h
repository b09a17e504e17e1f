#pragma once

#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "game/fieldwork/ParkingPlace.h"
#include "game/gameplay/GamePlayController.h"

namespace game {

class PipeController;

// The storage house's parking place. Parked, the tractor and trolley are locked in place,
// the store camera takes over and the unload button appears; unloading tips the trolley
// ("TralliAnimUp"), pours out one unit every 0.1 s after 2 s (a full trolley: 100 steps,
// 10 s), lowers it again ("TralliAnimDown") 2 s after it is empty and completes the level
// once the tipping clip has had time to finish (its length + 1.5 s).
class StoringWheat : public ParkingPlace {
    CROPLINE_COMPONENT(StoringWheat, ParkingPlace)
public:
    // --- Designer-set ---
    engine::ObjectHandle TralliBackSide;  // tipping body: "TralliAnimUp", "TralliAnimDown"
    engine::ObjectHandle Shade;           // shown while nobody unloads
    engine::ObjectHandle storeCamera;
    engine::ObjectHandle MainCamera;
    engine::ObjectHandle UnloadButton;
    engine::ObjectHandle WParticl;  // grain stream; its first two children are particles
    float totalWheat = 100.0f;
    engine::ObjectHandle TralliWheatStatus;
    engine::ObjectHandle TralliWheatStatusBg;
    engine::ObjectHandle TralliWheat;
    engine::ObjectHandle DriveControlls;
    engine::ComponentRef<PipeController> pController;

    // --- Run-time ---
    engine::ComponentRef<GamePlayController> gController;
    float CurrentWheat = 0.0f;

    void UnloadWheat();

    // Delayed and repeating calls by name.
    void StartEmptying();
    void EmptyStep();
    void EndUnloading();
    void CompleteLevel();

    static constexpr float PourDelaySeconds = 2.0f;
    static constexpr float StepSeconds = 0.1f;
    static constexpr float EndDelaySeconds = 2.0f;
    static constexpr float CompleteAfterClipSeconds = 1.5f;

    static void Bind(engine::TypeBuilder<StoringWheat>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnParked() override;

private:
    // The hub: the one found on create, else looked up again (scenes create it in any order).
    GamePlayController* Hub();
    void ShowEmptying();

    bool unloading_ = false;
    bool completed_ = false;
};

}  // namespace game
