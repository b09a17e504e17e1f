/*
 * Builds two Bullet worlds on one collision configuration, one that is simulated and one that
 * finds trigger overlaps, and drives both from the fixed step. A step runs the hooks, takes
 * settings and transforms in, simulates, writes poses out, runs the hooks again, and then
 * refreshes the trigger space and reports contacts. The first world made becomes the one that
 * Current returns, until it is destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/FrameOrder.h"
#include "engine/core/Log.h"
#include "engine/core/SystemRegistry.h"
#include "engine/physics/internal/CollisionRules.h"
#include "engine/physics/internal/PhysicsState.h"

namespace engine {
namespace {
PhysicsWorld* g_current = nullptr;
constexpr int kContactPool = 256;
}  // namespace

CROPLINE_REGISTER_SYSTEM(PhysicsWorld, "physics", engine::frame_order::kPhysicsSystem, false)

PhysicsWorld::State::State() {
    using physics_detail::GroupFilter;
    using physics_detail::RuleDispatcher;
    // The pair caches keep raw pointers to these filters. State declares them ahead of the
    // broadphases, so they are destroyed after them.
    dynamicsFilter = std::make_unique<GroupFilter>(false);
    triggerFilter = std::make_unique<GroupFilter>(true);
    // Bullet's default pools hold 4,096 contact manifolds and as many collision algorithms
    // (4.4 MB, every page of it touched as the pools are made); the 30 levels never have
    // more than 6 manifolds and 22 overlapping pairs at a time, and past the pool Bullet
    // takes further ones from the heap.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kContactPool;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kContactPool;
    config = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher = std::make_unique<RuleDispatcher>(config.get(), *this, false);
    broadphase = std::make_unique<btDbvtBroadphase>();
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(dynamicsFilter.get());
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                         solver.get(), config.get());
    dynamics->setGravity(btVector3(0, -9.81f, 0));
    // Sleeping and static objects keep their bounds; only moving ones are refreshed.
    dynamics->setForceUpdateAllAabbs(false);

    triggerDispatcher = std::make_unique<RuleDispatcher>(config.get(), *this, true);
    triggerBroadphase = std::make_unique<btDbvtBroadphase>();
    triggerBroadphase->getOverlappingPairCache()->setOverlapFilterCallback(triggerFilter.get());
    triggers = std::make_unique<btCollisionWorld>(triggerDispatcher.get(), triggerBroadphase.get(),
                                                  config.get());
    triggers->setForceUpdateAllAabbs(false);
}

PhysicsWorld::State::~State() {
    // A Bullet world releases its remaining objects' proxies through its broadphase and dispatcher
    // when it dies, so both worlds go while those members still live.
    triggers.reset();
    dynamics.reset();
}

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<State>()) {
    if (g_current) {
        Log::Warning("A second physics world was made; the first one stays the running one");
    } else {
        g_current = this;
    }
}

PhysicsWorld::~PhysicsWorld() {
    // Iterates a copy because a hook may call RemoveStepHook from WorldDestroyed. Hooks hear of
    // the end before DetachAll, while components are still attached.
    std::vector<StepHook*> hooks = state_->hooks;
    for (StepHook* h : hooks) {
        h->WorldDestroyed();
    }
    state_->hooks.clear();
    physics_detail::DetachAll(*state_);
    if (g_current == this) {
        g_current = nullptr;
    }
}

PhysicsWorld* PhysicsWorld::Current() {
    return g_current;
}

void PhysicsWorld::AddStepHook(StepHook& hook) {
    // Adding a hook twice has no effect, so it runs once per phase, in the order of first adding.
    if (std::find(state_->hooks.begin(), state_->hooks.end(), &hook) == state_->hooks.end()) {
        state_->hooks.push_back(&hook);
    }
}

void PhysicsWorld::RemoveStepHook(StepHook& hook) {
    std::erase(state_->hooks, &hook);
}

std::uint64_t PhysicsWorld::StepCount() const {
    return state_->steps;
}

std::size_t PhysicsWorld::ColliderCount() const {
    // Static and moving colliders alike have one proxy in the trigger space, so its object count
    // is the collider count.
    return static_cast<std::size_t>(state_->triggers->getNumCollisionObjects());
}

std::size_t PhysicsWorld::BodyCount() const {
    return state_->bodies.size();
}

std::size_t PhysicsWorld::TriggerPairCount() const {
    return state_->contacts.TriggerPairCount();
}

void PhysicsWorld::FixedStep(float step) {
    if (step <= 0) {
        return;
    }
    State& s = *state_;
    // Counted before the hooks run, so StepCount inside BeforeStep already gives the number that
    // Collect receives.
    ++s.steps;
    std::vector<StepHook*> hooks = s.hooks;
    for (StepHook* h : hooks) {
        // A hook removed by an earlier one is skipped, as it may be gone. One added during this
        // loop misses BeforeStep but gets AfterStep, since the list is copied again.
        if (std::find(s.hooks.begin(), s.hooks.end(), h) != s.hooks.end()) {
            h->BeforeStep(step);
        }
    }
    physics_detail::PrepareStep(s, step);
    // One step of exactly `step`: no sub-stepping, no interpolation, no clock.
    s.dynamics->stepSimulation(step, 0, step);
    physics_detail::FinishStep(s);
    hooks = s.hooks;
    for (StepHook* h : hooks) {
        if (std::find(s.hooks.begin(), s.hooks.end(), h) != s.hooks.end()) {
            h->AfterStep(step);
        }
    }
    // Fills `overlaps`, which Collect reads next. Deliver comes last because contact hooks may
    // change the world.
    physics_detail::UpdateTriggerSpace(s);
    s.contacts.Collect(s.overlaps, *s.dispatcher, s.steps);
    s.contacts.Deliver();
}

void PhysicsWorld::EndFrame() {
    // Reports exits of colliders removed since the last Deliver, even in a frame that ran no fixed
    // step.
    state_->contacts.FlushExits();
}

}  // namespace engine
