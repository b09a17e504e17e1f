/*
 * Gives the physics tests a world that already has a physics system in it, short helpers for
 * building objects with colliders and bodies, and a component that records contacts. SetUp resets
 * the clock and the log capture before the system is added, so a test starts from step 0 with an
 * empty log. A test builds its scene, calls Step, and then reads transforms, bodies or the
 * recorder's counters and lines.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physicstest {

// Writes every contact hook it receives as "<hook> <other object> @<step>".
class ContactRecorder : public engine::Component {
    CROPLINE_COMPONENT(ContactRecorder, engine::Component)
public:
    std::vector<std::string> lines;
    std::vector<engine::Collision> collisions;
    int enters = 0, stays = 0, exits = 0, hits = 0;

    void OnTriggerEnter(engine::Collider& other) override { Note("enter", other, enters); }
    void OnTriggerStay(engine::Collider& other) override { Note("stay", other, stays); }
    void OnTriggerExit(engine::Collider& other) override { Note("exit", other, exits); }
    void OnCollisionEnter(const engine::Collision& c) override {
        // The collision is copied, but its collider is a pointer, so read it only while that
        // collider still exists.
        collisions.push_back(c);
        Note("hit", *c.collider, hits);
    }
    // Returns 0 when no physics world is current, so a hook can still be noted then.
    static std::uint64_t Step() {
        auto* w = engine::PhysicsWorld::Current();
        return w ? w->StepCount() : 0;
    }

private:
    // The counter comes in by reference, so one function serves all four hooks. A first landing at
    // step 37 adds "hit Ground @37" and raises hits to 1.
    void Note(const char* hook, engine::Collider& other, int& counter) {
        ++counter;
        lines.push_back(std::string(hook) + " " + other.Owner().Name() + " @" +
                        std::to_string(Step()));
    }
};

// A world with physics, stepped one fixed step (0.02 s) per frame.
class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Log::ClearCapture();
        world.AddSystem(physics);
    }
    // A derived fixture that overrides SetUp or TearDown has to call these versions too, or the
    // system is not added or not removed.
    void TearDown() override { world.RemoveSystem(physics); }

    // At `position` in its parent's space (the world's without a parent).
    engine::SceneObject* Make(const std::string& name, engine::Vector3 position = {},
                              engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = world.ActiveScene().CreateObject(name, parent);
        o->GetTransform().SetLocalPosition(position);
        return o;
    }
    engine::BoxCollider* Box(engine::SceneObject* o, engine::Vector3 size, bool trigger = false) {
        auto* b = o->AddComponent<engine::BoxCollider>();
        b->SetSize(size);
        b->SetTrigger(trigger);
        return b;
    }
    engine::SphereCollider* Ball(engine::SceneObject* o, float radius, bool trigger = false) {
        auto* s = o->AddComponent<engine::SphereCollider>();
        s->SetRadius(radius);
        s->SetTrigger(trigger);
        return s;
    }
    engine::Rigidbody* Body(engine::SceneObject* o, float mass = 1.0f, bool gravity = true) {
        auto* r = o->AddComponent<engine::Rigidbody>();
        r->SetMass(mass);
        r->SetUseGravity(gravity);
        return r;
    }
    // A wide static floor whose top is at y = 0.
    engine::SceneObject* Ground(float half = 200.0f) {
        // The slab is 1 thick and centred at -0.5, which puts its top at -0.5 + 0.5 = 0. The
        // default half of 200 makes it 400 wide.
        engine::SceneObject* g = Make("Ground", {0, -0.5f, 0});
        Box(g, {2 * half, 1, 2 * half});
        return g;
    }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            world.Frame(engine::Time::FixedDeltaTime());
        }
    }

    engine::PhysicsWorld physics;  // outlives the scene's components
    engine::World world;
};

}  // namespace physicstest
