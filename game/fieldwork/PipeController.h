#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
}

namespace game {

class CropCutter;

// The harvester's pipe mouth: its trigger meets the trolley's body (tag "tralliBody").
// With the pipe swung out and the trolley not full, filling starts 0.5 s after the trolley
// comes under it: one unit of grain every 0.15 s (empty to full: 100 steps, 15 s), the bar
// and the heap inside the trolley following. Driving away stops it where it is; coming back
// resumes from there. Above 95 the storage house appears and the player is sent to it.
class PipeController : public engine::Component {
    CROPLINE_COMPONENT(PipeController, engine::Component)
public:
    // --- Designer-set ---
    engine::ComponentRef<CropCutter> cropCutterController;
    engine::ObjectHandle Particlup;            // grain stream from the pipe
    float totalWheat = 100.0f;                 // trolley capacity
    engine::ObjectHandle TralliWheatStatus;    // fill bar, scaled along its width
    engine::ObjectHandle TralliWheatStatusBg;  // its background
    engine::ObjectHandle TralliWheat;          // grain heap, scaled in height

    // --- Run-time ---
    float CurrentWheat = 0.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Delayed and repeating calls by name.
    void StartFilling();
    void FillStep();

    static constexpr const char* TrolleyTag = "tralliBody";
    static constexpr float StartSeconds = 0.5f;
    static constexpr float StepSeconds = 0.15f;
    // The fill thresholds assume a capacity of 100.
    static constexpr float Full = 100.0f;
    static constexpr float StoreShownAbove = 95.0f;

    static void Bind(engine::TypeBuilder<PipeController>& t);

protected:
    void Start() override;

private:
    void ShowStorePlace();
    void ShowFill();
};

}  // namespace game
