#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "game/gameplay/GamePlayController.h"

namespace game {

// The harvester's cutter and grain pipe, on the harvester's attaching part. Its trigger
// meets the cutter's attach point (tag "CutterAttacher") and the crop plants (tag
// "Crop"). The player attaches the cutter, lowers it (the reel turns 1 s later) and cuts
// the standing crop: each plant is counted once, its collider removed. In a harvest level
// the bar shows the count against the target; the target met, a plain harvest completes
// the level once and a harvest-and-store level sends the player to the trolley. The pipe
// swing (isPipeOut) is what PipeController reads before filling.
class CropCutter : public engine::Component {
    CROPLINE_COMPONENT(CropCutter, engine::Component)
public:
    // --- Designer-set ---
    engine::ObjectHandle Particl;       // grain burst
    engine::ObjectHandle CutterButton;  // attach button
    engine::ObjectHandle close;         // on the attach button while detached
    engine::ObjectHandle open;          // ... while attached
    engine::ObjectHandle HCutter;       // the cutter implement (with a body)
    engine::ObjectHandle Machines;      // parent of implements lying free
    engine::ObjectHandle PipeButton;
    engine::ObjectHandle Pipe;      // "HPipeOutAnim", "HPipeInAnim"
    engine::ObjectHandle cutter;    // the reel, "CutterRotating"
    engine::ObjectHandle Attacher;  // "CutterUpAnim", "CutterDownAnim"
    engine::ObjectHandle CutterupDown;
    engine::ObjectHandle statusBar;
    engine::ObjectHandle statusControll;
    // The count at start, then the running count.
    std::int32_t CropsCultivated = 0;

    // --- Run-time ---
    engine::ComponentRef<GamePlayController> gController;
    std::int32_t LevelNo = 0;
    bool isCutterAttach = false;
    bool isCutterDown = false;
    bool isPipeOut = false;
    std::int32_t CurrentFarmStatus = 0;
    float MaxFarmStatus = 100.0f;

    void CutterAttachBtnClick();
    void CutterupDownClick();
    void PipeButtonClick();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static constexpr float SettleSeconds = 0.7f;
    static constexpr float ReelStartSeconds = 1.0f;
    static constexpr float BurstSeconds = 3.0f;

    static void Bind(engine::TypeBuilder<CropCutter>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    // Delayed calls by name.
    void FreezeCutter();
    void StartReel();
    void ShowBurst();
    void HideBurst();
    void CompleteLevel();

    void Cut(engine::Collider& crop);
    const LevelInfo* Level() const;
    bool HarvestLevel() const;

    bool completionScheduled_ = false;
};

}  // namespace game
