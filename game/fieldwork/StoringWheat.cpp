/*
 * Empties the trolley through a chain of delayed calls: UnloadWheat tips the body, StartEmptying
 * opens the stream, EmptyStep repeats until nothing is left, EndUnloading lowers the body and
 * CompleteLevel finishes. CurrentWheat is the amount shared along the chain; it is copied from the
 * pipe controller on parking and written back as zero at the end. unloading_ and completed_ keep
 * the chain and its ending from running twice.
 */
#include "game/fieldwork/StoringWheat.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "game/fieldwork/FieldworkHelpers.h"
#include "game/fieldwork/PipeController.h"

namespace game {

using namespace fieldwork;

CROPLINE_REGISTER_COMPONENT(StoringWheat)

void StoringWheat::Bind(engine::TypeBuilder<StoringWheat>& t) {
    t.Field("TralliBackSide", &StoringWheat::TralliBackSide)
        .Field("Shade", &StoringWheat::Shade)
        .Field("storeCamera", &StoringWheat::storeCamera)
        .Field("MainCamera", &StoringWheat::MainCamera)
        .Field("UnloadButton", &StoringWheat::UnloadButton)
        .Field("WParticl", &StoringWheat::WParticl)
        .Field("totalWheat", &StoringWheat::totalWheat)
        .Field("TralliWheatStatus", &StoringWheat::TralliWheatStatus)
        .Field("TralliWheatStatusBg", &StoringWheat::TralliWheatStatusBg)
        .Field("TralliWheat", &StoringWheat::TralliWheat)
        .Field("DriveControlls", &StoringWheat::DriveControlls)
        .Field("pController", &StoringWheat::pController)
        .Field("gController", &StoringWheat::gController)
        .Field("CurrentWheat", &StoringWheat::CurrentWheat)
        .Method("UnloadWheat", &StoringWheat::UnloadWheat)
        .Method("StartEmptying", &StoringWheat::StartEmptying)
        .Method("EmptyStep", &StoringWheat::EmptyStep)
        .Method("EndUnloading", &StoringWheat::EndUnloading)
        .Method("CompleteLevel", &StoringWheat::CompleteLevel);
}

void StoringWheat::Awake() {
    Hub();
}

// Keeps a found hub in gController, so the lookup is repeated only while the reference is empty.
// The result can still be null, and callers test for it.
GamePlayController* StoringWheat::Hub() {
    if (!gController.Get()) {
        gController = FindHub();
    }
    return gController.Get();
}

void StoringWheat::Start() {
    ParkingPlace::Start();
    Hub();
    SetShown(storeCamera, false);
    SetShown(Shade, true);
    SetShown(UnloadButton, false);
    SetShown(WParticl, false);
    SetShown(TralliWheatStatusBg, false);
    SetShown(TralliWheatStatus, false);
}

void StoringWheat::OnParked() {
    if (GamePlayController* hub = Hub()) {
        hub->HideLastSelectedArrow();
    }
    PlaceVehicles(true);
    SetShown(storeCamera, true);
    SetShown(MainCamera, false);
    // Once unloading has begun, parking again offers nothing more to unload and keeps
    // the amount where the tipping has it.
    SetShown(UnloadButton, !unloading_);
    SetShown(Shade, false);
    SetShown(TralliWheatStatusBg, true);
    SetShown(TralliWheatStatus, true);
    SetShown(DriveControlls, false);
    const PipeController* pipe = pController.Get();
    // The pipe controller keeps the old amount until the last step. With 100 loaded and 40 left to
    // pour, copying again here would put the amount back to 100.
    if (pipe && !unloading_) {
        CurrentWheat = pipe->CurrentWheat;
        SetWidthScale(TralliWheatStatus, WidthScale(pipe->TralliWheatStatus));
    }
}

void StoringWheat::UnloadWheat() {
    // Nothing in this class clears the flag, so an instance unloads once, and a second click
    // cannot restart the chain.
    if (unloading_) {
        return;
    }
    unloading_ = true;
    SetShown(UnloadButton, false);
    PlayClip(TralliBackSide, "TralliAnimUp");
    Invoke("StartEmptying", PourDelaySeconds);
}

void StoringWheat::StartEmptying() {
    SetShown(WParticl, true);
    // Leaves a single repeating call even if this method runs again; two would drain the trolley
    // at twice the rate.
    CancelInvoke("EmptyStep");
    InvokeRepeating("EmptyStep", StepSeconds, StepSeconds);
}

// Takes off one unit per call and refreshes the display before testing for the end. With 2.5 units
// the amount goes 1.5, 0.5, -0.5; the third step sets it to 0 and stops the repetition.
void StoringWheat::EmptyStep() {
    CurrentWheat -= 1.0f;
    ShowEmptying();
    if (CurrentWheat <= 0.0f) {
        // A trolley parked with less than a unit left ends empty, never below.
        CurrentWheat = 0.0f;
        SetWidthScale(TralliWheatStatus, 0.0f);
        CancelInvoke("EmptyStep");
        // The pipe controller learns of the emptying only now, in one write, not step by step.
        if (PipeController* pipe = pController.Get()) {
            pipe->CurrentWheat = CurrentWheat;
        }
        SetShown(WParticl, false);
        Invoke("EndUnloading", EndDelaySeconds);
    }
}

void StoringWheat::ShowEmptying() {
    // An overfull trolley leaves the display alone until the amount is back within totalWheat.
    // With a total of 100 and a load of 103, the steps to 102 and 101 return here and the step to
    // 100 is the first one drawn.
    if (totalWheat < CurrentWheat) {
        return;
    }
    // The last step can arrive with a negative amount, since the caller corrects it afterwards, so
    // it is held at 0 here. With 25 of 100 left r is 0.25, and the same fraction drives the bar,
    // the heap and the opacity of the stream.
    const float r = std::max(CurrentWheat, 0.0f) / totalWheat;
    SetWidthScale(TralliWheatStatus, r);
    ShowHeap(TralliWheat, r);
    const engine::Color tint{1.0f, 0.4392157f, 0.0f, HeapAlpha(r)};
    if (engine::SceneObject* stream = WParticl.Get()) {
        // Child order in the scene matters: the first two children are tinted and later ones are
        // left alone. The ChildCount test lets a stream have fewer than two.
        for (std::size_t i = 0; i < stream->ChildCount() && i < 2; ++i) {
            if (auto* renderer = stream->Child(i)->GetComponent<engine::Renderer>()) {
                if (engine::Material* m = renderer->MaterialInstance()) {
                    m->SetColor("_TintColor", tint);
                }
            }
        }
    }
}

void StoringWheat::EndUnloading() {
    PlayClip(TralliBackSide, "TralliAnimDown");
    SetShown(TralliWheatStatusBg, false);
    if (GamePlayController* hub = Hub()) {
        hub->SetObjective(LevelUpgraded);
    }
    // Stays 0 when the body or its Animation is missing, so the level still completes, 1.5 s from
    // now. A clip of 2 s gives a wait of 3.5 s.
    float clipLength = 0.0f;
    if (engine::SceneObject* body = TralliBackSide.Get()) {
        if (auto* animation = body->GetComponent<engine::Animation>()) {
            clipLength = animation->DefaultClipLength();
        }
    }
    engine::Log::Debug("anim length " + Number(clipLength + 0.5f));
    Invoke("CompleteLevel", clipLength + CompleteAfterClipSeconds);
}

void StoringWheat::CompleteLevel() {
    // Lets the hub be told once, however often this method is called.
    if (completed_) {
        return;
    }
    completed_ = true;
    if (GamePlayController* hub = Hub()) {
        hub->ShowGameComplete();
    }
}

}  // namespace game
