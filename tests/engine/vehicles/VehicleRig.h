#pragma once

// Builds the test vehicles: a tractor (2 t, front steering, rear drive) and a two-wheel
// trolley hitched behind it. Shared by the vehicle tests and the physics benchmark.

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/VehicleController.h"

namespace vehiclerig {

struct Rig {
    engine::SceneObject* object = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::VehicleController* vehicle = nullptr;
};

// A flat static floor whose top is at y = 0.
inline engine::SceneObject* MakeGround(engine::Scene& scene, float half = 500.0f) {
    engine::SceneObject* g = scene.CreateObject("Ground");
    g->GetTransform().SetPosition({0, -0.5f, 0});
    g->AddComponent<engine::BoxCollider>()->SetSize({2 * half, 1, 2 * half});
    return g;
}

inline engine::VehicleWheel Wheel(engine::Vector3 at, float steer, bool motor) {
    engine::VehicleWheel w;
    w.position = at;
    w.radius = 0.45f;
    w.suspensionRestLength = 0.35f;
    w.steer = steer;
    w.motor = motor;
    w.handbrake = motor;
    return w;
}

// Wheelbase 2.8 m; standing, its origin rests about 1.04 m above the ground.
inline Rig MakeTractor(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                       float yawDegrees = 0.0f) {
    Rig r;
    r.object = scene.CreateObject(name);
    r.object->GetTransform().SetPosition(at);
    r.object->GetTransform().SetRotation(engine::Quaternion::Euler({0, yawDegrees, 0}));
    r.body = r.object->AddComponent<engine::Rigidbody>();
    r.body->SetMass(2000.0f);
    r.body->SetCenterOfMass({0, -0.3f, 0});
    r.object->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 0.8f, 4.0f});
    r.vehicle = r.object->AddComponent<engine::VehicleController>();
    r.vehicle->maxSpeed = 30.0f;
    r.vehicle->wheels = {
        Wheel({-1.0f, -0.3f, 1.4f}, 1, false), Wheel({1.0f, -0.3f, 1.4f}, 1, false),
        Wheel({-1.0f, -0.3f, -1.4f}, 0, true), Wheel({1.0f, -0.3f, -1.4f}, 0, true)};
    return r;
}

// A trolley hitched to the tractor's rear: its drawbar meets the hitch 2.3 m behind the
// tractor's origin; its two wheels carry the back, the hitch the front.
inline Rig MakeTrolley(engine::Scene& scene, const Rig& tractor) {
    Rig r;
    r.object = scene.CreateObject("Trolley");
    const engine::Transform& t = tractor.object->GetTransform();
    engine::Vector3 hitch = t.TransformPoint({0, -0.2f, -2.3f});
    r.object->GetTransform().SetRotation(t.Rotation());
    r.object->GetTransform().SetPosition(hitch - t.Rotation() * engine::Vector3{0, -0.1f, 2.2f});
    r.body = r.object->AddComponent<engine::Rigidbody>();
    r.body->SetMass(1000.0f);
    r.body->SetCenterOfMass({0, -0.2f, 0});
    r.object->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 0.8f, 3.2f});
    r.vehicle = r.object->AddComponent<engine::VehicleController>();
    r.vehicle->wheels = {Wheel({-1.0f, -0.2f, -0.3f}, 0, false),
                         Wheel({1.0f, -0.2f, -0.3f}, 0, false)};
    r.vehicle->towedBy = tractor.vehicle;
    r.vehicle->autoReverse = false;
    auto* joint = r.object->AddComponent<engine::Joint>();
    joint->kind = engine::JointKind::Ball;
    joint->anchor = {0, -0.1f, 2.2f};
    joint->angularLimit = {25, 80, 25};
    joint->connectedBody = tractor.body;
    joint->Reconnect();
    return r;
}

}  // namespace vehiclerig
