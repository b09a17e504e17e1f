/*
 * Fills the trolley with grain while it stands under the pipe. Entering the trigger schedules
 * StartFilling, which starts the repeating FillStep; each step raises CurrentWheat, may reveal the
 * storage house, and redraws the bar and heap. Leaving cancels both calls but keeps CurrentWheat,
 * so a later visit continues from that amount.
 */
#include "game/fieldwork/PipeController.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/fieldwork/CropCutter.h"
#include "game/fieldwork/FieldworkHelpers.h"

namespace game {

using namespace fieldwork;

CROPLINE_REGISTER_COMPONENT(PipeController)

void PipeController::Bind(engine::TypeBuilder<PipeController>& t) {
    t.Field("cropCutterController", &PipeController::cropCutterController)
        .Field("Particlup", &PipeController::Particlup)
        .Field("totalWheat", &PipeController::totalWheat)
        .Field("TralliWheatStatus", &PipeController::TralliWheatStatus)
        .Field("TralliWheatStatusBg", &PipeController::TralliWheatStatusBg)
        .Field("TralliWheat", &PipeController::TralliWheat)
        .Field("CurrentWheat", &PipeController::CurrentWheat)
        .Method("StartFilling", &PipeController::StartFilling)
        .Method("FillStep", &PipeController::FillStep);
}

void PipeController::Start() {
    SetShown(Particlup, false);
    SetShown(TralliWheatStatus, false);
    SetShown(TralliWheatStatusBg, false);
    SetWidthScale(TralliWheatStatus, 0.0f);
    if (engine::SceneObject* heap = TralliWheat.Get()) {
        // Zero height makes the heap flat until ShowFill raises it with the fill ratio.
        heap->GetTransform().SetLocalScale({1.0f, 0.0f, 0.7292127f});
        heap->SetActive(false);
    }
}

void PipeController::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(TrolleyTag)) {
        return;
    }
    const CropCutter* cutter = cropCutterController.Get();
    // Fill level and pipe position are tested on entry; the later steps do not look at the pipe
    // again.
    if (CurrentWheat < Full && cutter && cutter->isPipeOut) {
        // Cancelling first keeps a single pending start when several trolley colliders enter, and
        // counts the delay from the latest entry.
        CancelInvoke("StartFilling");
        Invoke("StartFilling", StartSeconds);
    }
}

void PipeController::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(TrolleyTag)) {
        return;
    }
    SetShown(Particlup, false);
    CancelInvoke("FillStep");
    // A trolley that left within the start delay gets no grain poured after it.
    CancelInvoke("StartFilling");
    SetShown(TralliWheatStatusBg, false);
}

void PipeController::StartFilling() {
    SetShown(Particlup, true);
    SetShown(TralliWheatStatus, true);
    SetShown(TralliWheatStatusBg, true);
    // One fill step at a time, however often the trolley came under the pipe.
    CancelInvoke("FillStep");
    InvokeRepeating("FillStep", StepSeconds, StepSeconds);
}

void PipeController::FillStep() {
    CurrentWheat += 1.0f;
    // The test is strict: counting up from 0 in whole units, 95 does not pass and 96 is the first
    // amount that does.
    if (CurrentWheat > StoreShownAbove) {
        ShowStorePlace();
    }
    ShowFill();
}

void PipeController::ShowStorePlace() {
    GamePlayController* hub = FindHub();
    // This runs on each step above the threshold, so the storage house being visible already
    // serves as the mark that guidance was given.
    if (!hub || !hub->WheatStorePlace.Get() || IsShown(hub->WheatStorePlace)) {
        return;
    }
    SetShown(hub->WheatStorePlace, true);
    if (!hub->HasSelectedLevel()) {
        return;
    }
    const LevelInfo& level = hub->SelectedLevelInfo;
    // The two level flags are tested independently, so a level with both set runs both blocks, the
    // second disabling point 6 as well.
    if (level.dropWheatStorageHouse) {
        hub->SetObjective("Store Your Wheat Trolly in Wheat Store House ");
        hub->DisableMapPointWithIndex(7);
        hub->DisableMapPointWithIndex(17);
        hub->EnableMapPointWithIndex(8);
        hub->HideLastSelectedArrow();
        hub->EnableArrowWithIndex(9);
    }
    // This case swaps the objective and removes two map points, but leaves the arrow as it was.
    if (level.cultivateAndStore) {
        hub->SetObjective("Store Your Wheat Trolly in Wheat Store House ");
        hub->DisableMapPointWithIndex(6);
        hub->DisableMapPointWithIndex(17);
    }
}

void PipeController::ShowFill() {
    // With a capacity of 100, 25 units give a ratio of 0.25 for bar and heap. At exactly 100 this
    // block draws the full heap and the next one ends the filling.
    if (CurrentWheat <= totalWheat) {
        const float r = CurrentWheat / totalWheat;
        SetWidthScale(TralliWheatStatus, r);
        ShowHeap(TralliWheat, r);
    }
    if (CurrentWheat >= totalWheat) {
        SetWidthScale(TralliWheatStatus, 1.0f);
        CancelInvoke("FillStep");
        // Storing Full, whatever totalWheat is, makes the CurrentWheat < Full test in
        // OnTriggerEnter refuse further filling.
        CurrentWheat = Full;
        SetShown(Particlup, false);
    }
}

}  // namespace game
