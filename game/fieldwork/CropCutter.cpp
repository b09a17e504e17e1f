/*
 * Runs the harvester's cutter, from attaching and lowering it to cutting crops and counting them
 * toward the level's target, and also its pipe. Flags record whether the cutter is attached,
 * whether it is down and whether the pipe is out; the trigger methods show the controls that fit,
 * and the click methods change flags and clips together. Crops are cut only while the cutter is
 * down, and attaching or detaching it clears that flag. Delayed steps go through Invoke, and some
 * are cancelled when a later press overtakes them. The hub supplies the level and receives
 * objectives, arrows and completion.
 */
#include "game/fieldwork/CropCutter.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/fieldwork/FieldworkHelpers.h"

namespace game {

using namespace fieldwork;

CROPLINE_REGISTER_COMPONENT(CropCutter)

void CropCutter::Bind(engine::TypeBuilder<CropCutter>& t) {
    // FreezeCutter, StartReel, ShowBurst, HideBurst and CompleteLevel are called by name through
    // Invoke, so renaming one means changing its string there as well.
    t.Field("Particl", &CropCutter::Particl)
        .Field("CutterButton", &CropCutter::CutterButton)
        .Field("close", &CropCutter::close)
        .Field("open", &CropCutter::open)
        .Field("HCutter", &CropCutter::HCutter)
        .Field("Machines", &CropCutter::Machines)
        .Field("PipeButton", &CropCutter::PipeButton)
        .Field("Pipe", &CropCutter::Pipe)
        .Field("cutter", &CropCutter::cutter)
        .Field("Attacher", &CropCutter::Attacher)
        .Field("CutterupDown", &CropCutter::CutterupDown)
        .Field("statusBar", &CropCutter::statusBar)
        .Field("statusControll", &CropCutter::statusControll)
        .Field("CropsCultivated", &CropCutter::CropsCultivated)
        .Field("gController", &CropCutter::gController)
        .Field("LevelNo", &CropCutter::LevelNo)
        .Field("isCutterAttach", &CropCutter::isCutterAttach)
        .Field("isCutterDown", &CropCutter::isCutterDown)
        .Field("isPipeOut", &CropCutter::isPipeOut)
        .Field("CurrentFarmStatus", &CropCutter::CurrentFarmStatus)
        .Field("MaxFarmStatus", &CropCutter::MaxFarmStatus)
        .Method("CutterAttachBtnClick", &CropCutter::CutterAttachBtnClick)
        .Method("CutterupDownClick", &CropCutter::CutterupDownClick)
        .Method("PipeButtonClick", &CropCutter::PipeButtonClick)
        .Method("FreezeCutter", &CropCutter::FreezeCutter)
        .Method("StartReel", &CropCutter::StartReel)
        .Method("ShowBurst", &CropCutter::ShowBurst)
        .Method("HideBurst", &CropCutter::HideBurst)
        .Method("CompleteLevel", &CropCutter::CompleteLevel);
}

void CropCutter::Awake() {
    gController = FindHub();
}

// Null without a hub or without a selected level, so callers handle both cases with one test. The
// pointer goes into the hub's own record and is fetched anew at each use, not kept.
const LevelInfo* CropCutter::Level() const {
    GamePlayController* hub = gController.Get();
    return hub && hub->HasSelectedLevel() ? &hub->SelectedLevelInfo : nullptr;
}

bool CropCutter::HarvestLevel() const {
    const LevelInfo* level = Level();
    return level && level->doesCultivates;
}

void CropCutter::Start() {
    // A second try, for a hub that Awake did not find.
    if (!gController) {
        gController = FindHub();
    }
    for (const engine::ObjectHandle* o :
         {&CutterButton, &close, &open, &PipeButton, &Particl, &statusControll, &CutterupDown}) {
        SetShown(*o, false);
    }
    if (const GamePlayController* hub = gController.Get()) {
        LevelNo = hub->LevelNo;
    }
    if (const LevelInfo* level = Level()) {
        SetShown(level->Crops, false);
        if (level->doesCultivates) {
            SetShown(level->Crops, true);
            CurrentFarmStatus = CropsCultivated;
            MaxFarmStatus = level->MinCropsToCultivate;
            SetWidthScale(statusBar, 0.0f);
        }
        // Goes through the button's method, so that the clip and isPipeOut change together.
        if (level->dropWheatStorageHouse && !level->cultivateAndStore) {
            PipeButtonClick();
        }
    }
    // The cutter is left loose first so it can come to rest, then fixed in place after
    // SettleSeconds.
    SetFalling(HCutter);
    Invoke("FreezeCutter", SettleSeconds);
}

void CropCutter::FreezeCutter() {
    SetFrozen(HCutter);
}

void CropCutter::OnTriggerStay(engine::Collider& other) {
    GamePlayController* hub = gController.Get();
    if (!hub) {
        return;
    }
    // Tested before the tag, so contact with any collider hides these controls while the harvester
    // is not the machine being driven.
    if (!Drives(*hub, hub->Threshor)) {
        for (const engine::ObjectHandle* o :
             {&CutterButton, &CutterupDown, &PipeButton, &statusControll}) {
            SetShown(*o, false);
        }
        return;
    }
    if (!other.CompareTag("CutterAttacher")) {
        return;
    }
    SetShown(CutterButton, true);
    SetShown(close, !isCutterAttach);
    SetShown(open, isCutterAttach);
    SetShown(PipeButton, isCutterAttach);
    SetShown(CutterupDown, isCutterAttach);
    if (isCutterAttach) {
        if (HarvestLevel()) {
            SetShown(statusControll, true);
        }
    } else {
        SetShown(statusControll, false);
    }
}

void CropCutter::OnTriggerExit(engine::Collider& other) {
    // An attached cutter travels with the harvester, so its controls stay when the trigger is
    // left.
    if (!other.CompareTag("CutterAttacher") || isCutterAttach) {
        return;
    }
    SetShown(CutterButton, false);
    SetShown(close, false);
    SetShown(open, false);
    if (HarvestLevel()) {
        SetShown(statusControll, false);
    }
}

void CropCutter::CutterAttachBtnClick() {
    engine::SceneObject* implement = HCutter.Get();
    if (!isCutterAttach) {
        isCutterAttach = true;
        if (implement && Attacher.Get()) {
            // The local pose is cleared after the parent change because it counts from the new
            // parent: zero puts the cutter exactly on the Attacher.
            implement->SetParent(Attacher.Get(), true);
            implement->GetTransform().SetLocalPosition({});
            implement->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
        }
        PlayClip(Attacher, "CutterUpAnim");
        SetShown(CutterupDown, true);
        SetShown(PipeButton, true);
        isCutterDown = false;
        // A pending settle would drop the cutter off the harvester.
        CancelInvoke("FreezeCutter");
        SetFrozen(HCutter);
        SetShown(close, false);
        SetShown(open, true);
        GamePlayController* hub = gController.Get();
        if (hub && HarvestLevel()) {
            hub->SetObjective("Harvest Your Crops");
            hub->HideLastSelectedArrow();
            hub->EnableArrowWithIndex(16);
            hub->HideLastSelectedMapPoint();
            hub->EnableMapPointWithIndex(hub->SelectedLevelInfo.CutterMapPoint);
        }
        return;
    }
    StopClip(Attacher, "CutterUpAnim");
    StopClip(Attacher, "CutterDownAnim");
    StopClip(cutter, "CutterRotating");
    // A reel start still waiting from a lowering shortly before would otherwise spin the detached
    // cutter.
    CancelInvoke("StartReel");
    isCutterAttach = false;
    if (implement) {
        implement->SetParent(Machines.Get(), true);
    }
    SetShown(CutterupDown, false);
    SetShown(PipeButton, false);
    isCutterDown = false;
    SetFalling(HCutter);
    Invoke("FreezeCutter", SettleSeconds);
    SetShown(close, true);
    SetShown(open, false);
}

void CropCutter::CutterupDownClick() {
    // Presses during either clip are ignored, also right after attaching, which plays the up clip.
    if (IsClipPlaying(Attacher, "CutterUpAnim") || IsClipPlaying(Attacher, "CutterDownAnim")) {
        return;
    }
    if (!isCutterDown) {
        PlayClip(Attacher, "CutterDownAnim");
        // Set at once, so crops are cut from here on, before the reel begins to turn
        // ReelStartSeconds later.
        isCutterDown = true;
        Invoke("StartReel", ReelStartSeconds);
    } else {
        PlayClip(Attacher, "CutterUpAnim");
        StopClip(cutter, "CutterRotating");
        // Raised before the reel started: it must not start afterwards.
        CancelInvoke("StartReel");
        isCutterDown = false;
    }
}

void CropCutter::StartReel() {
    PlayClip(cutter, "CutterRotating");
}

void CropCutter::PipeButtonClick() {
    // A pipe that is out swings in, unless its out clip is still running, when the press is
    // ignored. A press while the in clip runs asks for that clip again and leaves the pipe in. In
    // the remaining case it swings out below.
    if (isPipeOut || IsClipPlaying(Pipe, "HPipeInAnim")) {
        if (!IsClipPlaying(Pipe, "HPipeOutAnim")) {
            PlayClip(Pipe, "HPipeInAnim");
            isPipeOut = false;
        }
        return;
    }
    PlayClip(Pipe, "HPipeOutAnim");
    isPipeOut = true;
}

void CropCutter::OnTriggerEnter(engine::Collider& other) {
    if (isCutterDown && other.CompareTag("Crop")) {
        Cut(other);
    }
}

void CropCutter::Cut(engine::Collider& crop) {
    engine::SceneObject& plant = crop.Owner();
    const LevelInfo* level = Level();
    const float target = level ? level->MinCropsToCultivate : 0.0f;
    // The bar and the target test use the count before this crop; the increment comes at the end.
    // With a target of 50, cut number 51 sees 50 and is the first to pass the test.
    const std::int32_t before = CropsCultivated;
    CurrentFarmStatus = before;
    MaxFarmStatus = target;
    UpdateBar(statusBar, static_cast<float>(CurrentFarmStatus), MaxFarmStatus);
    // The plant stays in the scene, so its collider is removed to keep it from being counted
    // again. Its owner was fetched beforehand, and `crop` is not used after this line.
    crop.Remove();
    Invoke("ShowBurst", 0.5f);
    if (plant.ChildCount() > 0) {
        engine::SceneObject* stalk = plant.Child(0);
        engine::Transform& tr = stalk->GetTransform();
        // Sinks the stalk by 2.5 along y; the loop below then stops the animations on its children
        // 0 and 2, where they exist.
        tr.SetPosition(tr.Position() - engine::Vector3{0.0f, 2.5f, 0.0f});
        for (std::size_t i : {std::size_t{0}, std::size_t{2}}) {
            if (i < stalk->ChildCount()) {
                if (auto* anim = stalk->Child(i)->GetComponent<engine::Animation>()) {
                    anim->Stop();
                }
            }
        }
    }
    engine::Log::Debug("CropsCultivated " + std::to_string(before) + " min crops to Cultivate " +
                       Number(target));
    GamePlayController* hub = gController.Get();
    if (hub && level && target <= static_cast<float>(before)) {
        // On a store level this runs again for each further crop and repeats the same guidance.
        // The other branch ends the level, and its flag keeps CompleteLevel from being scheduled
        // more than once.
        if (level->cultivateAndStore) {
            SetShown(statusControll, false);
            hub->SetObjective("Go Near Tractor Trally, Press Pipe Button And Fill With Wheat");
            hub->HideLastSelectedArrow();
            hub->EnableArrowWithIndex(7);
            hub->HideLastSelectedMapPoint();
            hub->EnableMapPointWithIndex(6);
        } else if (!completionScheduled_) {
            completionScheduled_ = true;
            hub->SetObjective(LevelUpgraded);
            hub->HideLastSelectedMapPoint();
            Invoke("CompleteLevel", 1.0f);
        }
    }
    CropsCultivated = before + 1;
}

void CropCutter::CompleteLevel() {
    if (GamePlayController* hub = gController.Get()) {
        hub->ShowGameComplete();
    }
}

void CropCutter::ShowBurst() {
    // Cuts in quick succession queue several calls; one that arrives while the burst is showing
    // does nothing, so each showing gets a single HideBurst.
    if (Particl.Get() && !IsShown(Particl)) {
        SetShown(Particl, true);
        Invoke("HideBurst", BurstSeconds);
    }
}

void CropCutter::HideBurst() {
    SetShown(Particl, false);
}

}  // namespace game
