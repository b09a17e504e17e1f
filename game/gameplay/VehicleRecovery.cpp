#include "game/gameplay/VehicleRecovery.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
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
        .Field("noticeSeconds", &VehicleRecovery::noticeSeconds);
}

namespace {
// The rotation that keeps only the heading of `r`: upright, facing where `r` faces.
engine::Quaternion Upright(const engine::Quaternion& r) {
    engine::Vector3 f = r * engine::Vector3{0, 0, 1};
    f.y = 0;
    if (f.Length() < 1e-3f) {
        f = r * engine::Vector3{0, 1, 0};  // nose straight up or down: its belly shows the way
        f.y = 0;
    }
    if (f.Length() < 1e-3f) {
        f = {0, 0, 1};
    }
    return engine::Quaternion::LookRotation(f.Normalized());
}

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
            for (engine::VehicleController* t : trailers) {
                if (v && t->towedBy.Get() == v) {
                    const engine::Transform& me = o->GetTransform();
                    const engine::Transform& tt = t->Owner().GetTransform();
                    w.trailer = t->Owner().Handle();
                    w.trailerOffset = me.Rotation().Inverse() * (tt.Position() - me.Position());
                    w.trailerTurn = me.Rotation().Inverse() * tt.Rotation();
                }
            }
        }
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
        const bool grounded = !v || v->WheelsOnGround() >= 2;
        const bool lost = p.y < fallBelow || !Inside(p);
        const bool tipped = upright < tipCos;
        if (!lost && !tipped && upright > 0.9f && grounded) {
            w.goodFor += dt;
            w.sinceSaved += dt;
            if (w.goodFor > 0.5f && (!w.hasSafe || w.sinceSaved >= 1.0f)) {
                w.safePosition = p;
                w.safeRotation = Upright(t.Rotation());
                w.hasSafe = true;
                w.sinceSaved = 0.0f;
            }
        } else {
            w.goodFor = 0.0f;
        }
        w.badFor = (lost || tipped) ? w.badFor + dt : 0.0f;
        if (w.hasSafe && (lost || w.badFor >= tipSeconds)) {
            SetBack(w, i);
        }
    }
}

void VehicleRecovery::SetBack(Watch& w, std::size_t index) {
    engine::SceneObject* o = w.object.Get();
    const engine::Vector3 at = w.safePosition + engine::Vector3{0, 0.4f, 0};
    o->GetTransform().SetPosition(at);
    o->GetTransform().SetRotation(w.safeRotation);
    Rest(*o);
    if (engine::SceneObject* trailer = w.trailer.Get()) {
        trailer->GetTransform().SetPosition(at + w.safeRotation * w.trailerOffset);
        trailer->GetTransform().SetRotation(w.safeRotation * w.trailerTurn);
        Rest(*trailer);
    }
    w.badFor = 0.0f;
    w.goodFor = 0.0f;
    ++recoveries_;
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
        noticeLeft_ = noticeSeconds;
    }
}

void VehicleRecovery::Update() {
    if (noticeLeft_ <= 0.0f) {
        return;
    }
    noticeLeft_ -= engine::Time::UnscaledDeltaTime();
    if (noticeLeft_ <= 0.0f) {
        if (engine::SceneObject* n = notice.Get()) {
            n->SetActive(false);
        }
    }
}

}  // namespace game
