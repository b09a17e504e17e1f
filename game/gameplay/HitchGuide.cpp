/*
 * Each frame, after the ordinary updates, picks the nearest free implement to the vehicle's hitch
 * and draws a ground line to it, coloured by whether the hitch could attach right now. LateUpdate
 * drives everything: it filters targets with Free, measures to PointOf, asks InReach for the
 * colour and puts its result through Show. Show is the one place that switches the line, so the
 * shown, aligned and target state read by other code stays in step with the renderer.
 */
#include "game/gameplay/HitchGuide.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/GroundLineRenderer.h"
#include "engine/vehicles/VehicleController.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(HitchGuide)

void HitchGuide::Bind(engine::TypeBuilder<HitchGuide>& t) {
    t.Field("vehicle", &HitchGuide::vehicle)
        .Field("reach", &HitchGuide::reach)
        .Field("targets", &HitchGuide::targets)
        .Field("pointName", &HitchGuide::pointName)
        .Field("showWithin", &HitchGuide::showWithin)
        .Field("aligned", &HitchGuide::aligned)
        .Field("notAligned", &HitchGuide::notAligned);
}

namespace {
// Speeds, km/h, that count as backing up and as driving forward.
constexpr float kReversing = -0.3f;
constexpr float kForward = 0.5f;

// Where `p` meets the ground below it (within 3 m), else `p` itself.
engine::Vector3 OnGround(engine::Vector3 p) {
    // The ray starts 0.05 above `p`, so a point lying exactly on the ground still hits it; the 3 m
    // length therefore reaches 2.95 m below `p`.
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(p + engine::Vector3{0, 0.05f, 0}, {0, -1, 0}, hit, 3.0f)) {
        return hit.point;
    }
    return p;
}

// Walks up the parents, starting with `o` itself, so an object counts as being under itself.
bool Under(const engine::SceneObject* o, const engine::SceneObject* root) {
    for (; o; o = o->Parent()) {
        if (o == root) {
            return true;
        }
    }
    return false;
}
}  // namespace

void HitchGuide::Start() {
    line_ = Owner().GetComponent<engine::GroundLineRenderer>();
    if (!line_) {
        engine::Log::Error("HitchGuide on " + Owner().Path() +
                           ": the object has no GroundLineRenderer; no guide line is drawn");
    }
    if (!vehicle.Get() || !reach.Get()) {
        engine::Log::Error("HitchGuide on " + Owner().Path() +
                           ": vehicle or reach is missing; no guide line is drawn");
    }
    // Switches the renderer off at the start, whatever state the scene left it in, to match
    // shown_.
    Show(false);
}

engine::Vector3 HitchGuide::PointOf(engine::SceneObject& target) const {
    // Looks at direct children only and takes the first match; a point nested deeper is not found
    // and the target's own position is used.
    for (std::size_t i = 0; i < target.ChildCount(); ++i) {
        engine::SceneObject* c = target.Child(i);
        if (c->Name() == pointName) {
            return c->GetTransform().Position();
        }
    }
    return target.GetTransform().Position();
}

bool HitchGuide::Free(const engine::SceneObject& target) const {
    const engine::VehicleController* v = vehicle.Get();
    // Hitched means parented somewhere below the vehicle's object, so the hierarchy is the only
    // record of it consulted here.
    return target.ActiveInHierarchy() && v && !Under(&target, &v->Owner());
}

bool HitchGuide::InReach(const engine::SceneObject& target) const {
    // The attach rule itself: the hitch's reach box meets the implement's trigger.
    const engine::SceneObject* r = reach.Get();
    // Without a box on `reach` the answer is always false: the guide can still show, but it never
    // turns to the aligned colour.
    const auto* box = r ? r->GetComponent<engine::BoxCollider>() : nullptr;
    if (!box) {
        return false;
    }
    const engine::Transform& t = r->GetTransform();
    const engine::WorldBox b = box->PlacedAt(t.Position(), t.Rotation(), t.LossyScale());
    // Triggers are asked for explicitly because the implement's attach zone is one. The collider
    // must sit on the target object itself; a trigger on one of its children does not count.
    for (const engine::Collider* hit :
         engine::Physics::OverlapBox(b.center, b.halfExtents, b.rotation,
                                     engine::Physics::AllLayers, engine::QueryTriggers::Collide)) {
        if (hit->IsTrigger() && &hit->Owner() == &target) {
            return true;
        }
    }
    return false;
}

void HitchGuide::Show(bool on) {
    shown_ = on;
    // Hiding also forgets the target and the alignment, so Target() and Aligned() never report a
    // leftover from the last approach.
    if (!on) {
        aligned_ = false;
        target_ = {};
    }
    if (line_) {
        line_->SetEnabled(on);
    }
}

void HitchGuide::LateUpdate() {
    const engine::VehicleController* v = vehicle.Get();
    engine::SceneObject* r = reach.Get();
    if (!v || !r || !v->IsControlEnabled()) {
        Show(false);
        return;
    }
    const float speed = v->ForwardSpeed();
    if (speed > kForward) {
        Show(false);
        return;
    }
    const engine::Vector3 hitch = r->GetTransform().Position();
    engine::SceneObject* nearest = nullptr;
    engine::Vector3 point;
    // Starting from showWithin makes the limit and the nearest search one test. It is strict: with
    // the default 8, a point 8 m away is out and one 7.9 m away is in.
    float best = showWithin;
    for (const engine::ObjectHandle& h : targets) {
        engine::SceneObject* o = h.Get();
        if (!o || !Free(*o)) {
            continue;
        }
        const engine::Vector3 p = PointOf(*o);
        // Height is left out, so a hitch point higher or lower than the hitch is judged by ground
        // distance alone.
        const float d = std::hypot(p.x - hitch.x, p.z - hitch.z);
        if (d < best) {
            best = d;
            nearest = o;
            point = p;
        }
    }
    if (!nearest) {
        Show(false);
        return;
    }
    // Showing and hiding use different speeds to avoid flicker. At -0.1 km/h a hidden guide stays
    // hidden, but one raised at -1 stays up through 0 and only goes above 0.5. While up, it keeps
    // updating its ends and colour.
    if (!shown_ && speed > kReversing) {
        return;  // standing or creeping: only backing up brings the guide up
    }
    Show(true);
    target_ = nearest->Handle();
    aligned_ = InReach(*nearest);
    if (line_) {
        line_->points = {OnGround(hitch), OnGround(point)};
        line_->SetColor(aligned_ ? aligned : notAligned);
    }
}

}  // namespace game
