#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Collision.h"

class btCollisionDispatcher;

namespace engine {
class Collider;
class Component;
}  // namespace engine

namespace engine::physics_detail {

struct ColliderState;

// Turns the overlaps and touches found in a step into contact hooks. Trigger pairs come
// from the trigger space (exact overlap of the shapes this step), collisions from the
// simulation's contact manifolds. Events are gathered first and then
// delivered, so hooks may add, remove, hide or destroy anything.
class ContactReporter {
public:
    // Reads this step's trigger overlaps and touches and queues the events they make.
    void Collect(const std::vector<std::pair<ColliderState*, ColliderState*>>& overlaps,
                 btCollisionDispatcher& simulation, std::uint64_t step);
    // Runs the queued events, then the exits of colliders removed meanwhile.
    void Deliver();
    // Exits of removed colliders that are waiting for the next report.
    void FlushExits();

    // A collider leaves: its pairs end; with `exits`, partners that saw it enter get an exit.
    void ColliderRemoved(Collider& collider, bool exits);

    std::size_t TriggerPairCount() const { return triggers_.size(); }

    // Steps a touch of solids may go without a contact point before it counts as ended.
    static constexpr std::uint64_t kTouchGraceSteps = 5;

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Pair {
        Handle<Component> a;  // the side with the lower serial
        Handle<Component> b;
        bool entered = false;
        std::uint64_t seen = 0;
    };
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind;
        Key key;
        Handle<Component> a;
        Handle<Component> b;
        Collision forA;  // collisions: what each side receives
        Collision forB;
    };
    struct TouchData {
        Collider* a = nullptr;
        Collider* b = nullptr;
        float minDistance = 1e30f;
        Collision forA;
        Collision forB;
    };

    void Send(Kind kind, Collider& receiverSide, Collider& other, const Collision* collision);

    std::map<Key, Pair> triggers_;
    std::map<Key, Pair> touching_;
    std::vector<Event> events_;
    std::vector<std::pair<Key, std::pair<Collider*, Collider*>>> overlapping_;
    std::vector<Handle<Component>> receivers_;
    int sending_ = 0;
    std::vector<std::pair<Handle<Component>, Handle<Component>>> exits_;  // leaving, partner
};

}  // namespace engine::physics_detail
