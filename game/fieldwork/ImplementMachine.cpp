/*
 * Takes an implement through lying free, attached, working and detached, with derived classes
 * supplying fields through slots_ and constants through Plan. Start resets the state and drops the
 * implement, which Settle freezes after a delay. Contact with a TAttacher collider brings up the
 * buttons, whose handlers are AttachClick and WorkClick. While working, contact with a tagged spot
 * goes through WorkSpot to Count, which moves the bar and schedules CompleteLevel when the target
 * is met. The attached and working flags live in the derived object and gate these steps.
 */
#include "game/fieldwork/ImplementMachine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "game/fieldwork/FieldworkHelpers.h"

namespace game {

using namespace fieldwork;

CROPLINE_REGISTER_COMPONENT(ImplementMachine)

void ImplementMachine::Bind(engine::TypeBuilder<ImplementMachine>& t) {
    // The names Settle, SetLowered and CompleteLevel must match the strings passed to Invoke and
    // CancelInvoke.
    t.Field("close", &ImplementMachine::close)
        .Field("open", &ImplementMachine::open)
        .Field("Machines", &ImplementMachine::Machines)
        .Field("statusBar", &ImplementMachine::statusBar)
        .Field("gController", &ImplementMachine::gController)
        .Field("CurrentFarmStatus", &ImplementMachine::CurrentFarmStatus)
        .Field("MaxFarmStatus", &ImplementMachine::MaxFarmStatus)
        .Method("Settle", &ImplementMachine::Settle)
        .Method("CompleteLevel", &ImplementMachine::CompleteLevel)
        .Method("SetLowered", &ImplementMachine::SetLowered);
}

namespace {
// Returned for a slot the derived class left null, so the helpers see an unset object. It is
// shared and must stay unset.
engine::ObjectHandle None;
const engine::ObjectHandle& Ref(const engine::ObjectHandle* slot) {
    return slot ? *slot : None;
}
}  // namespace

void ImplementMachine::Awake() {
    gController = fieldwork::FindHub();
}

const LevelInfo* ImplementMachine::Level() const {
    GamePlayController* hub = gController.Get();
    return hub && hub->HasSelectedLevel() ? &hub->SelectedLevelInfo : nullptr;
}

bool ImplementMachine::InOwnLevel() const {
    const LevelInfo* level = Level();
    return level && level->*(Plan().levelFlag);
}

void ImplementMachine::Start() {
    if (!gController) {
        gController = fieldwork::FindHub();
    }
    const ImplementSpec& plan = Plan();
    *slots_.attached = false;
    *slots_.working = false;
    for (const engine::ObjectHandle* o : {slots_.attachBtn, slots_.workBtn, slots_.statusPanel}) {
        SetShown(Ref(o), false);
    }
    SetShown(close, false);
    SetShown(open, false);
    SetShown(Ref(slots_.shower), false);
    if (const LevelInfo* level = Level()) {
        // Hidden first in whatever level is selected, then shown again only where the level flag
        // is set, so a level with another task does not show this one's object.
        SetShown(level->*(plan.levelObject), false);
        if (level->*(plan.levelFlag)) {
            SetShown(level->*(plan.levelObject), true);
            if (plan.setsBarColour) {
                if (engine::SceneObject* bar = statusBar.Get()) {
                    if (auto* g = bar->GetComponent<engine::Graphic>()) {
                        g->SetColor(plan.barColour);
                    }
                }
            }
            CurrentFarmStatus = slots_.count ? *slots_.count : 0;
            MaxFarmStatus = level->*(plan.target);
            SetWidthScale(statusBar, 0.0f);
        }
    }
    if (plan.linkageShown) {
        SetShown(Ref(slots_.connector), false);
    }
    // Physics acts for settleSeconds, so the implement can drop to the ground before Settle makes
    // it kinematic.
    SetFalling(Ref(slots_.machine));
    Invoke("Settle", plan.settleSeconds);
}

void ImplementMachine::Settle() {
    SetFrozen(Ref(slots_.machine));
    if (Plan().showAttacherOnSettle) {
        SetShown(Ref(slots_.attacher), true);
    }
}

void ImplementMachine::OnTriggerStay(engine::Collider& other) {
    GamePlayController* hub = gController.Get();
    if (!hub) {
        return;
    }
    const ImplementSpec& plan = Plan();
    // Checked before the driver test, so a working implement counts its spots whichever vehicle is
    // driven, and the buttons stay as they are.
    if (!plan.workTag.empty() && *slots_.working && other.CompareTag(plan.workTag)) {
        WorkSpot(other);
        return;
    }
    if (!Drives(*hub, hub->Tractor)) {
        for (const engine::ObjectHandle* o :
             {slots_.attachBtn, slots_.workBtn, slots_.statusPanel}) {
            SetShown(Ref(o), false);
        }
        return;
    }
    if (other.CompareTag("TAttacher")) {
        ShowWorkButtons(*slots_.attached);
    }
}

// Runs again on each stay event, so the buttons follow the attached flag without the click
// handlers having to update them.
void ImplementMachine::ShowWorkButtons(bool attached) {
    SetShown(Ref(slots_.attachBtn), true);
    SetShown(close, !attached);
    SetShown(open, attached);
    SetShown(Ref(slots_.workBtn), attached);
    if (attached) {
        if (InOwnLevel()) {
            SetShown(Ref(slots_.statusPanel), true);
        }
    } else if (Plan().notAttachedHidesPanel) {
        SetShown(Ref(slots_.statusPanel), false);
    }
}

void ImplementMachine::OnTriggerExit(engine::Collider& other) {
    // While attached, the buttons must stay for lowering and detaching.
    if (!other.CompareTag("TAttacher") || *slots_.attached) {
        return;
    }
    const ImplementSpec& plan = Plan();
    SetShown(Ref(slots_.attachBtn), false);
    if (plan.leaveHidesCloseOpen) {
        SetShown(close, false);
        SetShown(open, false);
    }
    if (plan.leaveHidesPanel && InOwnLevel()) {
        SetShown(Ref(slots_.statusPanel), false);
    }
}

void ImplementMachine::AttachClick() {
    if (*slots_.attached) {
        Detach();
    } else {
        Attach();
    }
}

void ImplementMachine::Attach() {
    const ImplementSpec& plan = Plan();
    *slots_.attached = true;
    engine::SceneObject* implement = Ref(slots_.machine).Get();
    engine::SceneObject* attacher = Ref(slots_.attacher).Get();
    if (implement && attacher) {
        implement->SetParent(attacher, true);
        PlacePose(Ref(slots_.machine),
                  plan.sitsAtConnector ? Ref(slots_.connector) : Ref(slots_.attacher));
    }
    if (!plan.attachClip.empty()) {
        PlayClip(Ref(slots_.attacher), plan.attachClip);
    }
    if (plan.linkageShown) {
        SetShown(Ref(slots_.connector), true);
    }
    // A settle still pending would drop the implement off the tractor.
    CancelInvoke("Settle");
    // Needed when the player attaches before Settle has run: the body would still be falling under
    // gravity instead of following its new parent.
    SetFrozen(Ref(slots_.machine));
    GamePlayController* hub = gController.Get();
    // Attaching works in other levels too, but without guidance. InOwnLevel also ensures that
    // Level() is not null below.
    if (!hub || !InOwnLevel()) {
        return;
    }
    const LevelGuidance& g = Level()->AttachGuidance;
    if (!g.Given()) {
        return;
    }
    hub->SetObjective(g.Objective);
    if (!g.DebugLine.empty()) {
        engine::Log::Debug(g.DebugLine);
    }
    hub->HideLastSelectedArrow();
    hub->HideLastSelectedMapPoint();
    hub->EnableArrowWithIndex(g.Arrow);
    hub->EnableMapPointWithIndex(g.MapPoint);
}

void ImplementMachine::Detach() {
    const ImplementSpec& plan = Plan();
    if (!plan.showerWork) {
        StopClip(Ref(slots_.attacher), plan.upClip);
        StopClip(Ref(slots_.attacher), plan.downClip);
    }
    // A pending lowering would otherwise mark the implement as working if it were attached again
    // before the delay ran out.
    CancelInvoke("SetLowered");
    *slots_.attached = false;
    *slots_.working = false;
    if (engine::SceneObject* implement = Ref(slots_.machine).Get()) {
        implement->SetParent(Machines.Get(), true);
    }
    SetShown(Ref(slots_.shower), false);
    if (plan.linkageShown) {
        SetShown(Ref(slots_.connector), false);
    }
    if (plan.detachMarker >= 0) {
        if (GamePlayController* hub = gController.Get()) {
            hub->HideLastSelectedMapPoint();
            hub->EnableMapPointWithIndex(plan.detachMarker);
        }
    }
    SetFalling(Ref(slots_.machine));
    Invoke("Settle", plan.settleSeconds);
}

void ImplementMachine::WorkClick() {
    const ImplementSpec& plan = Plan();
    bool& working = *slots_.working;
    // A shower switches at once, with no clip to wait for.
    if (plan.showerWork) {
        working = !working;
        SetShown(Ref(slots_.shower), working);
        return;
    }
    const engine::ObjectHandle& attacher = Ref(slots_.attacher);
    // Clicks during either clip are dropped, so a movement is not reversed halfway.
    if (IsClipPlaying(attacher, plan.downClip) || IsClipPlaying(attacher, plan.upClip)) {
        return;
    }
    if (working) {
        PlayClip(attacher, plan.upClip);
        working = false;
    } else {
        PlayClip(attacher, plan.downClip);
        // With a delay of 0.8, working stays false until SetLowered runs 0.8 s later; with 0 it
        // turns true on the click.
        if (plan.lowerDelay > 0.0f) {
            Invoke("SetLowered", plan.lowerDelay);
        } else {
            working = true;
        }
    }
}

void ImplementMachine::SetLowered() {
    if (*slots_.attached) {
        *slots_.working = true;
    }
}

void ImplementMachine::WorkSpot(engine::Collider& spot) {
    engine::SceneObject& object = spot.Owner();
    const ImplementSpec& plan = Plan();
    if (plan.showerWork && slots_.material && object.ChildCount() > 0) {
        engine::SceneObject* plant = object.Child(0);
        // Repaints at most four parts of the plant: six children give four, two give two.
        for (std::size_t i = 0; i < std::min<std::size_t>(4, plant->ChildCount()); ++i) {
            if (auto* r = plant->Child(i)->GetComponent<engine::Renderer>()) {
                r->SetSharedMaterial(*slots_.material);
            }
        }
    }
    Count();
    if (!plan.showerWork && object.ChildCount() > 0) {
        object.Child(0)->SetActive(true);
    }
    // Without its collider the spot raises no further stay events, so it is counted once.
    spot.Remove();
}

// Grants completion a single time, whichever way the flag is stored. With completionStartsTrue,
// the first call turns true into false and returns true, and the next finds false and returns
// false. Otherwise the flag goes from false to true.
bool ImplementMachine::TakeCompletion() {
    bool& flag = *slots_.completion;
    const bool already = slots_.completionStartsTrue ? !flag : flag;
    if (!already) {
        flag = !slots_.completionStartsTrue;
    }
    return !already;
}

// Reports the count as it stood before this spot and adds the spot at the end. From 0 with a
// target of 3, successive spots report 0, 1, 2 and 3, and the fourth triggers completion. The
// count slot must be bound, since it is dereferenced unchecked.
void ImplementMachine::Count() {
    const LevelInfo* level = Level();
    const float target = level ? level->*(Plan().target) : 0.0f;
    std::int32_t& count = *slots_.count;
    CurrentFarmStatus = count;
    MaxFarmStatus = target;
    UpdateBar(statusBar, static_cast<float>(CurrentFarmStatus), MaxFarmStatus);
    const std::string n = std::to_string(CurrentFarmStatus);
    const std::string max = Number(MaxFarmStatus);
    engine::Log::Debug("CropsCultivated " + n + " min crops to Cultivate " + max);
    engine::Log::Debug("CropsCultivated " + n + " MaxFarmStatus " + max);
    engine::Log::Debug("percentage " +
                       Number(static_cast<float>(CurrentFarmStatus) / MaxFarmStatus));
    GamePlayController* hub = gController.Get();
    // TakeCompletion stands last because it changes the flag: without a hub, a level or a met
    // target it is not called, and completion stays open.
    if (hub && level && MaxFarmStatus <= static_cast<float>(CurrentFarmStatus) &&
        TakeCompletion()) {
        hub->SetObjective(LevelUpgraded);
        Invoke("CompleteLevel", 1.0f);
    }
    ++count;
}

void ImplementMachine::CompleteLevel() {
    // Runs 1 s after the objective was set, so the hub is looked up again rather than assumed to
    // exist.
    if (GamePlayController* hub = gController.Get()) {
        hub->ShowGameComplete();
    }
}

}  // namespace game
