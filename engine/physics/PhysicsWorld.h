#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/EngineSystem.h"

namespace engine {

// The physics engine system: bodies, colliders and joints join it when they are enabled and
// leave when disabled or destroyed. Each fixed step (after the components' FixedUpdate) it
// reads moved transforms, advances the simulation by exactly the step, writes the bodies'
// poses back, and reports contacts. The same inputs give the same steps: nothing in it
// reads a clock. One runs at a time; Physics reaches it through Current().
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* Current();

    void FixedStep(float step) override;
    void EndFrame() override;

    // Engine parts that act on every step (vehicles): before the simulation advances and
    // after the poses are written back, before contacts are reported.
    class StepHook {
    public:
        virtual ~StepHook() = default;
        virtual void BeforeStep(float /*step*/) {}
        virtual void AfterStep(float /*step*/) {}
        // The world is going away; the hook must not reach it again.
        virtual void WorldDestroyed() {}
    };
    void AddStepHook(StepHook& hook);
    void RemoveStepHook(StepHook& hook);

    std::uint64_t StepCount() const;
    std::size_t ColliderCount() const;
    std::size_t BodyCount() const;
    // Trigger overlaps being tracked now.
    std::size_t TriggerPairCount() const;

    // The Bullet side, for the .cpp files of the physics and vehicle layers only
    // (engine/physics/internal/PhysicsState.h defines it).
    struct State;
    State& Internals() { return *state_; }

private:
    std::unique_ptr<State> state_;
};

}  // namespace engine
