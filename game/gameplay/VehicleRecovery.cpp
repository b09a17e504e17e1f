/*
 * Start makes one Watch for each entry of `vehicles`, with the pose of its trailer relative to it.
 * FixedUpdate times good and bad standing in each Watch, remembers safe poses and calls SetBack
 * when a vehicle needs help. SetBack takes its place from FreeSpot, which tries candidates with
 * GroundUnder and Free, then moves vehicle and trailer and raises the notice. Update only runs the
 * notice down.
 */
#include "game/gameplay/VehicleRecovery.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "engine/vehicles/VehicleController.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(VehicleRecovery)

void VehicleRecovery::Bind(engine::TypeBuilder<VehicleRecovery>& t) {
    t.Field("vehicles", &VehicleRecovery::vehicles)
        .Field("labels", &VehicleRecovery::labels)
        .Field("notice", &VehicleRecovery::notice)
        .Field("tipDegrees", &VehicleRecovery::tipDegrees)
        .Field("tipSeconds", &VehicleRecovery::tipSeconds)
        .Field("fallBelow", &VehicleRecovery::fallBelow)
        .Field("boundsMin", &VehicleRecovery::boundsMin)
        .Field("boundsMax", &VehicleRecovery::boundsMax)
        .Field("noticeSeconds", &VehicleRecovery::noticeSeconds)
        .Field("room", &VehicleRecovery::room)
        .Field("ringStep", &VehicleRecovery::ringStep)
        .Field("rings", &VehicleRecovery::rings)
        .Field("perRing", &VehicleRecovery::perRing);
}

namespace {
// The rotation that keeps only the heading of `r`: upright, facing where `r` faces.
engine::Quaternion Upright(const engine::Quaternion& r) {
    // Dropping y leaves the heading alone. A nose pitched up 60 degrees leaves a flat part 0.5
    // long, which normalizing stretches to 1; below 0.001 the direction would be mostly rounding
    // noise, hence the fallbacks.
    engine::Vector3 f = r * engine::Vector3{0, 0, 1};
    f.y = 0;
    if (f.Length() < 1e-3f) {
        f = r * engine::Vector3{0, 1, 0};  // nose straight up or down: its belly shows the way
        f.y = 0;
    }
    // Forward and up of a proper rotation cannot both be vertical, so only a degenerate rotation
    // gets here; it is made to face +z.
    if (f.Length() < 1e-3f) {
        f = {0, 0, 1};
    }
    return engine::Quaternion::LookRotation(f.Normalized());
}

// Whether `c` belongs to `o` or an object under it.
bool PartOf(const engine::Collider& c, const engine::SceneObject* o) {
    for (const engine::SceneObject* p = &c.Owner(); p; p = p->Parent()) {
        if (p == o) {
            return true;
        }
    }
    return false;
}

// The height of level ground under `p` (looked for from `above` metres over it, down to
// `below` under it), seen through `a` and `b` (the vehicle and its trailer, which may still
// stand there for the physics), or false when there is none: a slope, a moving body.
bool GroundUnder(engine::Vector3 p, float above, float below, const engine::SceneObject* a,
                 const engine::SceneObject* b, float& height) {
    engine::Vector3 from = p + engine::Vector3{0, above, 0};
    const float bottom = p.y - below;
    // Each pass starts just under the last hit on the vehicle or trailer, and the ray shortens so
    // that its end stays at `bottom`. With p.y 10, above 0.5 and below 4, the first ray runs from
    // 10.5 down to 6. After four hits on their own colliders the search gives up and reports no
    // ground.
    for (int seen = 0; seen < 4 && from.y > bottom; ++seen) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(from, {0, -1, 0}, hit, from.y - bottom)) {
            return false;
        }
        if (PartOf(*hit.collider, a) || (b && PartOf(*hit.collider, b))) {
            from = hit.point - engine::Vector3{0, 0.01f, 0};  // on through it
            continue;
        }
        // A normal.y below 0.9 is a slope steeper than about 26 degrees. The first foreign hit
        // decides: nothing beneath a rejected surface is looked at.
        if (hit.rigidbody || hit.normal.y < 0.9f) {
            return false;
        }
        height = hit.point.y;
        return true;
    }
    return false;
}

// Stops the body so that the speed of the fall or roll does not carry on from the new place.
void Rest(engine::SceneObject& o) {
    if (auto* body = o.GetComponent<engine::Rigidbody>()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}
}  // namespace

void VehicleRecovery::Start() {
    watches_.clear();
    const auto trailers = engine::World::Current().FindObjectsOfType<engine::VehicleController>();
    for (const engine::ObjectHandle& h : vehicles) {
        Watch w;
        w.object = h;
        engine::SceneObject* o = h.Get();
        if (!o) {
            engine::Log::Error("VehicleRecovery on " + Owner().Path() +
                               ": an entry of vehicles is missing; it is not watched");
        } else {
            const engine::VehicleController* v = o->GetComponent<engine::VehicleController>();
            // Hitches are read only here, so a trailer coupled later is not moved with the
            // vehicle. If several name the same vehicle, the last one found is kept.
            for (engine::VehicleController* t : trailers) {
                if (v && t->towedBy.Get() == v) {
                    const engine::Transform& me = o->GetTransform();
                    const engine::Transform& tt = t->Owner().GetTransform();
                    w.trailer = t->Owner().Handle();
                    // Turned into the vehicle's frame so that it holds for any later heading: a
                    // vehicle at x 10 facing +x with its trailer at x 6 gives (0, 0, -4), four
                    // metres behind.
                    w.trailerOffset = me.Rotation().Inverse() * (tt.Position() - me.Position());
                    w.trailerTurn = me.Rotation().Inverse() * tt.Rotation();
                }
            }
        }
        // Missing entries are added too, which keeps watches_[i] in step with labels[i];
        // FixedUpdate skips them.
        watches_.push_back(w);
    }
    if (engine::SceneObject* n = notice.Get()) {
        n->SetActive(false);
    }
}

bool VehicleRecovery::Inside(engine::Vector3 p) const {
    return p.x >= boundsMin.x && p.x <= boundsMax.x && p.z >= boundsMin.z && p.z <= boundsMax.z;
}

void VehicleRecovery::FixedUpdate() {
    const float dt = engine::Time::FixedDeltaTime();
    // The y of the up vector is the cosine of the lean, so 60 degrees gives a limit of 0.5, and a
    // vehicle with 0.4 counts as tipped.
    const float tipCos = std::cos(tipDegrees * 3.14159265f / 180.0f);
    for (std::size_t i = 0; i < watches_.size(); ++i) {
        Watch& w = watches_[i];
        engine::SceneObject* o = w.object.Get();
        if (!o || !o->ActiveInHierarchy()) {
            continue;
        }
        auto* body = o->GetComponent<engine::Rigidbody>();
        if (body && body->IsKinematic()) {
            w.badFor = 0.0f;  // placed by the game itself (loading, unloading)
            continue;
        }
        const engine::Transform& t = o->GetTransform();
        const engine::Vector3 p = t.Position();
        const float upright = t.Up().y;
        const auto* v = o->GetComponent<engine::VehicleController>();
        // An object without a VehicleController has no wheels to ask and counts as grounded.
        const bool grounded = !v || v->WheelsOnGround() >= 2;
        const bool lost = p.y < fallBelow || !Inside(p);
        const bool tipped = upright < tipCos;
        // Between the two limits a vehicle is neither good nor tipped: leaning 40 degrees its up.y
        // is about 0.77, so its spot is not remembered and no recovery is timed.
        if (!lost && !tipped && upright > 0.9f && grounded) {
            w.goodFor += dt;
            w.sinceSaved += dt;
            float ground = 0.0f;
            // The first save needs over half a second of unbroken good standing; later ones also
            // need a second of good time since the last save. The ground is tested last, so rays
            // are cast only when a save is due, and a failed test is repeated on the next good
            // step.
            if (w.goodFor > 0.5f && (!w.hasSafe || w.sinceSaved >= 1.0f) &&
                GroundUnder(p, 0.5f, 4.0f, o, w.trailer.Get(), ground)) {
                w.safePosition = p;
                // Kept apart from the position so that FreeSpot can put the vehicle at the same
                // height over other ground: a position at 1.2 over ground at 0.5 gives 0.7.
                w.safeHeight = p.y - ground;
                w.safeRotation = Upright(t.Rotation());
                w.hasSafe = true;
                w.sinceSaved = 0.0f;
            }
        } else {
            w.goodFor = 0.0f;
        }
        // One step that is neither lost nor tipped clears the time, so tipSeconds must pass
        // without a break.
        w.badFor = (lost || tipped) ? w.badFor + dt : 0.0f;
        // A lost vehicle does not wait, but until a first safe spot is remembered neither case
        // moves anything.
        if (w.hasSafe && (lost || w.badFor >= tipSeconds)) {
            SetBack(w, i);
        }
    }
}

bool VehicleRecovery::Free(const Watch& w, engine::Vector3 at,
                           const engine::Quaternion& turn) const {
    const engine::SceneObject* vehicle = w.object.Get();
    const engine::SceneObject* trailer = w.trailer.Get();
    struct Placed {
        const engine::SceneObject* object;
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    // The trailer is tested in the pose SetBack will give it, so both must work it out the same
    // way.
    std::vector<Placed> parts{{vehicle, at, turn}};
    if (trailer) {
        parts.push_back({trailer, at + turn * w.trailerOffset, turn * w.trailerTurn});
    }
    for (const Placed& part : parts) {
        // Only the part's position is held to the bounds; its boxes may reach over the edge.
        if (!Inside(part.position)) {
            return false;
        }
        const engine::Vector3 scale = part.object->GetTransform().LossyScale();
        for (const engine::BoxCollider* box : part.object->GetComponents<engine::BoxCollider>()) {
            if (box->IsTrigger() || !box->Enabled()) {
                continue;
            }
            engine::WorldBox b = box->PlacedAt(part.position, part.rotation, scale);
            // Room is added along the box's own x and z but not y, since growing it downwards
            // would bring it closer to the ground it is to stand on.
            b.halfExtents += engine::Vector3{room, 0, room};
            for (const engine::Collider* c :
                 engine::Physics::OverlapBox(b.center, b.halfExtents, b.rotation)) {
                // The vehicle and trailer are about to leave their present places, so their own
                // colliders do not block a spot.
                if (!PartOf(*c, vehicle) && (!trailer || !PartOf(*c, trailer))) {
                    return false;
                }
            }
        }
    }
    return true;
}

engine::Vector3 VehicleRecovery::FreeSpot(const Watch& w) const {
    const float lift = 0.4f;  // dropped onto its wheels from a little above
    const float pi = 3.14159265f;
    const int count = std::max(perRing, 1);
    for (int ring = 0; ring <= std::max(rings, 0); ++ring) {
        // Ring 0 has radius 0, where all angles give the same point, so it is tried once.
        for (int k = 0; k < (ring == 0 ? 1 : count); ++k) {
            // With perRing 8 the spots lie 45 degrees apart; with ringStep 5, spot 2 of ring 2
            // lies 10 metres away along +z.
            const float angle = 2.0f * pi * static_cast<float>(k) / static_cast<float>(count);
            const float r = ringStep * static_cast<float>(ring);
            engine::Vector3 at =
                w.safePosition + engine::Vector3{std::cos(angle) * r, 0, std::sin(angle) * r};
            float ground = 0.0f;
            // Level with the remembered spot's ground: not a roof, not down a bank.
            const float safeGround = w.safePosition.y - w.safeHeight;
            // The rays reach further than the allowed step. With the remembered ground at 0.5,
            // ground at 1.8 is accepted and ground at 2.3 is not.
            if (!GroundUnder(at, 3.0f, 6.0f, w.object.Get(), w.trailer.Get(), ground) ||
                std::fabs(ground - safeGround) > 1.5f) {
                continue;
            }
            // Ground at 1.8 with a safeHeight of 0.7 gives 2.9, the lift included.
            at.y = ground + w.safeHeight + lift;
            if (Free(w, at, w.safeRotation)) {
                return at;
            }
        }
    }
    engine::Log::Warning("VehicleRecovery on " + Owner().Path() + ": no free spot near " +
                         w.object.Get()->Name() + "'s last safe one; it goes back there");
    return w.safePosition + engine::Vector3{0, lift, 0};
}

// Needs a live vehicle and a remembered spot; FixedUpdate checks both before calling, and they are
// not checked again here.
void VehicleRecovery::SetBack(Watch& w, std::size_t index) {
    engine::SceneObject* o = w.object.Get();
    const engine::Vector3 at = FreeSpot(w);
    o->GetTransform().SetPosition(at);
    o->GetTransform().SetRotation(w.safeRotation);
    Rest(*o);
    if (engine::SceneObject* trailer = w.trailer.Get()) {
        trailer->GetTransform().SetPosition(at + w.safeRotation * w.trailerOffset);
        trailer->GetTransform().SetRotation(w.safeRotation * w.trailerTurn);
        Rest(*trailer);
    }
    // The landing must prove itself for half a second before it can be saved, and a new tilt gets
    // the full wait. The old safe spot stays, so it can serve again.
    w.badFor = 0.0f;
    w.goodFor = 0.0f;
    ++recoveries_;
    // A list of labels shorter than `vehicles` is allowed; the object's own name fills in.
    const std::string who = index < labels.size() ? labels[index] : o->Name();
    engine::Log::Debug("VehicleRecovery: set " + o->Name() + " back on its wheels");
    if (engine::SceneObject* n = notice.Get()) {
        n->SetActive(true);
        auto* text = n->GetComponent<engine::Text>();
        if (!text && n->ChildCount() > 0) {
            text = n->Child(0)->GetComponent<engine::Text>();
        }
        if (text) {
            text->SetText("The " + who + " was set back on its wheels");
        }
        // A second recovery replaces the text and starts the time afresh.
        noticeLeft_ = noticeSeconds;
    }
}

void VehicleRecovery::Update() {
    if (noticeLeft_ <= 0.0f) {
        return;
    }
    // Unscaled time lets the notice run out even while game time is slowed or stopped.
    noticeLeft_ -= engine::Time::UnscaledDeltaTime();
    if (noticeLeft_ <= 0.0f) {
        if (engine::SceneObject* n = notice.Get()) {
            n->SetActive(false);
        }
    }
}

}  // namespace game
