/*
 * Turns a step's trigger overlaps and Bullet's contact manifolds into hook calls on components.
 * Collect compares them with the pairs tracked in triggers_ and touching_ and queues events;
 * Deliver sends these to both sides and then flushes exits. ColliderRemoved drops the pairs of a
 * leaving collider and queues exits for its partners, which FlushExits sends. Pairs are keyed by
 * collider serials, lower first, so event order does not depend on addresses. Colliders are held
 * by handle, because a hook may destroy them before their event comes up.
 */
#include "engine/physics/internal/ContactReporter.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/internal/PhysicsState.h"

namespace engine::physics_detail {
namespace {

Collider* AsCollider(const Handle<Component>& h) {
    return static_cast<Collider*>(h.Get());
}

// The objects whose components hear of a collider's contacts: its own and, when it belongs
// to a body on another object, the body's.
void Receivers(Collider& c, std::vector<Handle<Component>>& out) {
    // The list is a snapshot of handles, so hooks may add or remove components while Send walks
    // it.
    out.clear();
    for (const auto& comp : c.Owner().Components()) {
        out.emplace_back(comp.get());
    }
    if (Rigidbody* r = c.AttachedRigidbody()) {
        // A body on the collider's own object is already covered; adding it again would call its
        // components twice.
        if (&r->Owner() != &c.Owner()) {
            for (const auto& comp : r->Owner().Components()) {
                out.emplace_back(comp.get());
            }
        }
    }
}

bool IsDynamic(const btCollisionObject* o) {
    BodyState* b = BodyOf(o);
    // Kinematic bodies do not count, so two of them touching, or one resting on static ground,
    // raise no collision event.
    return b && !b->kinematic;
}

// A body's velocity at a point as the step began, before the contact was resolved.
Vector3 VelocityAt(const btCollisionObject* o, const btVector3& point) {
    BodyState* b = BodyOf(o);
    // An object without a body stands still, so its velocity is zero.
    if (!b || !b->body) {
        return {};
    }
    btVector3 r = point - b->body->getCenterOfMassPosition();
    return FromBt(b->preVelocity + b->preAngularVelocity.cross(r));
}

Collision Describe(Collider& other) {
    Collision c;
    c.collider = &other;
    c.rigidbody = other.AttachedRigidbody();
    c.object = c.rigidbody ? &c.rigidbody->Owner() : &other.Owner();
    return c;
}

}  // namespace

void ContactReporter::Collect(
    const std::vector<std::pair<ColliderState*, ColliderState*>>& overlaps,
    btCollisionDispatcher& simulation, std::uint64_t step) {
    events_.clear();

    // Trigger overlaps of this step, in key order.
    overlapping_.clear();
    for (auto [a, b] : overlaps) {
        if (!a || !b || !a->registered || !b->registered) {
            continue;
        }
        // Lower serial first, so (7, 3) and (3, 7) both become the key (3, 7).
        if (a->serial > b->serial) {
            std::swap(a, b);
        }
        overlapping_.push_back({{a->serial, b->serial}, {a->owner, b->owner}});
    }
    std::sort(overlapping_.begin(), overlapping_.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    // Walks both lists once, which needs both in key order. With (1, 2) and (3, 4) tracked and (3,
    // 4) and (5, 6) overlapping now, (1, 2) ends, (3, 4) stays and (5, 6) is added by the loop
    // below.
    std::size_t next = 0;
    for (auto it = triggers_.begin(); it != triggers_.end();) {
        while (next < overlapping_.size() && overlapping_[next].first < it->first) {
            ++next;
        }
        bool still = next < overlapping_.size() && overlapping_[next].first == it->first;
        if (!still) {
            // An exit is sent only if the enter was delivered, so hooks do not hear the end of
            // something they never saw begin.
            if (it->second.entered) {
                events_.push_back(
                    {Kind::TriggerExit, it->first, it->second.a, it->second.b, {}, {}});
            }
            it = triggers_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [key, pair] : overlapping_) {
        // An existing entry is left as it is, which preserves its entered flag. A new pair gets
        // both an enter and a stay in its first step.
        auto [it, isNew] = triggers_.try_emplace(key, Pair{pair.first, pair.second, false, step});
        it->second.seen = step;
        if (isNew) {
            events_.push_back({Kind::TriggerEnter, key, it->second.a, it->second.b, {}, {}});
        }
        events_.push_back({Kind::TriggerStay, key, it->second.a, it->second.b, {}, {}});
    }

    // Touches of solid colliders where one side is a moving body.
    std::map<Key, TouchData> touches;
    for (int i = 0; i < simulation.getNumManifolds(); ++i) {
        const btPersistentManifold* m = simulation.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        // Bullet keeps manifolds for pairs that are merely near, so those without points are
        // skipped.
        if (m->getNumContacts() == 0 || (!IsDynamic(o0) && !IsDynamic(o1))) {
            continue;
        }
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            // A body can carry several colliders, so the collider is looked up for each point, and
            // one manifold may feed several pairs.
            Collider* c0 = ContactCollider(o0, pt.m_index0);
            Collider* c1 = ContactCollider(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) {
                continue;
            }
            ColliderState* s0 = Access::Find(*c0);
            ColliderState* s1 = Access::Find(*c1);
            if (!s0->registered || !s1->registered) {
                continue;
            }
            bool swapped = s0->serial > s1->serial;
            Key key = swapped ? Key{s1->serial, s0->serial} : Key{s0->serial, s1->serial};
            TouchData& d = touches[key];
            Collider* first = swapped ? c1 : c0;
            Collider* second = swapped ? c0 : c1;
            // The first point of a pair sets its sides and relative velocity; later points only
            // add impulse, distance and contacts.
            if (!d.a) {
                d.a = first;
                d.b = second;
                d.forA = Describe(*second);
                d.forB = Describe(*first);
                // Relative velocity is the other side's minus one's own. If object 0 falls at (0,
                // -3, 0) onto a static object 1, its side gets (0, 3, 0).
                btVector3 at = pt.getPositionWorldOnB();
                Vector3 v0 = VelocityAt(o0, at), v1 = VelocityAt(o1, at);
                // For the side on object 0 the other moves at v1 - v0.
                d.forA.relativeVelocity = swapped ? v0 - v1 : v1 - v0;
                d.forB.relativeVelocity = swapped ? v1 - v0 : v0 - v1;
            }
            d.minDistance = std::min(d.minDistance, static_cast<float>(pt.getDistance()));
            // The normal on object 1 points towards object 0.
            Vector3 n0 = FromBt(pt.m_normalWorldOnB);
            // Points towards side A whichever Bullet object that is, so the impulse along it is
            // the push A receives, and B gets the opposite.
            Vector3 nA = swapped ? -n0 : n0;
            Vector3 point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            float impulse = static_cast<float>(pt.getAppliedImpulse());
            d.forA.impulse += nA * impulse;
            d.forB.impulse -= nA * impulse;
            // Only the first four points are listed, but impulse and smallest distance cover all
            // of them.
            if (d.forA.contacts.size() < 4) {
                float sep = static_cast<float>(pt.getDistance());
                d.forA.contacts.push_back({point, nA, sep, first, second});
                d.forB.contacts.push_back({point, -nA, sep, second, first});
            }
        }
    }
    // A pair already tracked only has its last-seen step renewed, so a lasting touch raises one
    // CollisionEnter.
    for (auto& [key, d] : touches) {
        auto it = touching_.find(key);
        if (it != touching_.end()) {
            it->second.seen = step;
            continue;
        }
        // Contacts linger a little beyond touching; a new touch needs a real one.
        if (d.minDistance > 0) {
            continue;
        }
        touching_.emplace(key, Pair{d.a, d.b, false, step});
        events_.push_back(
            {Kind::CollisionEnter, key, d.a, d.b, std::move(d.forA), std::move(d.forB)});
    }
    // A body's colliders share a manifold of at most four points, so one of them can drop
    // out of it for a few steps while still resting: a touch ends after a grace period.
    for (auto it = touching_.begin(); it != touching_.end();) {
        // Ending a touch sends no event; it only lets the next real contact raise CollisionEnter
        // again.
        it = step - it->second.seen > kTouchGraceSteps ? touching_.erase(it) : std::next(it);
    }
}

void ContactReporter::Send(Kind kind, Collider& side, Collider& other, const Collision* collision) {
    // Hooks cannot start another delivery, but keep a nested call off the shared buffer.
    std::vector<Handle<Component>> local;
    std::vector<Handle<Component>>& receivers = sending_ == 0 ? receivers_ : local;
    ++sending_;
    // Lowers the depth on every way out, including the early return below.
    struct Done {
        int& depth;
        ~Done() { --depth; }
    } done{sending_};
    Receivers(side, receivers);
    const bool exit = kind == Kind::TriggerExit;
    for (const Handle<Component>& h : receivers) {
        // An earlier hook in this loop may have destroyed or disabled the component.
        Component* c = h.Get();
        if (!c || !c->IsActiveAndEnabled()) {
            continue;
        }
        // A removed collider reports nothing more, even within this step; an exit names a
        // collider that may have left already.
        if (!Reporting(side) || (!exit && !Reporting(other))) {
            return;
        }
        try {
            switch (kind) {
                case Kind::TriggerEnter:
                    c->OnTriggerEnter(other);
                    break;
                case Kind::TriggerStay:
                    c->OnTriggerStay(other);
                    break;
                case Kind::TriggerExit:
                    c->OnTriggerExit(other);
                    break;
                case Kind::CollisionEnter:
                    // Only this kind reads the collision data, which is why FlushExits can pass
                    // null.
                    c->OnCollisionEnter(*collision);
                    break;
            }
        } catch (const std::exception& ex) {
            // One failing hook is logged and the remaining receivers still get the event.
            Log::Error(std::string("Exception in ") + c->Type().name + " contact hook on " +
                       c->Owner().Path() + ": " + ex.what());
        }
    }
}

void ContactReporter::Deliver() {
    // The events move to a local list, so nothing a hook does to events_ can disturb the loop.
    std::vector<Event> events;
    events.swap(events_);
    for (Event& e : events) {
        Collider* a = AsCollider(e.a);
        Collider* b = AsCollider(e.b);
        if (!a || !b) {
            continue;
        }
        bool exit = e.kind == Kind::TriggerExit;
        if (!exit) {
            if (!Reporting(*a) || !Reporting(*b)) {
                continue;
            }
            auto& pairs = e.kind == Kind::CollisionEnter ? touching_ : triggers_;
            auto it = pairs.find(e.key);
            if (it == pairs.end()) {
                continue;  // ended by a removal earlier in this delivery
            }
            // Set before the hooks run, so that if one of them removes a collider, ColliderRemoved
            // sees the pair as entered and queues the partner's exit.
            it->second.entered = true;
        }
        Send(e.kind, *a, *b, &e.forA);
        // The first side's hooks may have taken b out, so it is checked again before its own turn.
        if (exit || Reporting(*b)) {
            Send(e.kind, *b, *a, &e.forB);
        }
    }
    events.clear();
    events_.swap(events);  // keeps the capacity for the next step
    FlushExits();
}

void ContactReporter::FlushExits() {
    // Colliders whose component or object awaits destruction leave now, while they exist.
    std::vector<Collider*> doomed;
    // Colliders are gathered first and unregistered after the loops, since removing pairs while
    // walking the maps would break the iteration. One that is in several pairs is listed once.
    for (auto* pairs : {&triggers_, &touching_}) {
        for (const auto& [key, pair] : *pairs) {
            for (const Handle<Component>* h : {&pair.a, &pair.b}) {
                Collider* c = AsCollider(*h);
                if (c && !Reporting(*c) &&
                    std::find(doomed.begin(), doomed.end(), c) == doomed.end()) {
                    doomed.push_back(c);
                }
            }
        }
    }
    for (Collider* c : doomed) {
        UnregisterCollider(*c, true);
    }
    // An exit hook may remove further colliders and queue new exits, which the next round sends.
    // The limit of 16 rounds stops hooks that keep causing exits from hanging the frame; what is
    // left waits for the next flush.
    for (int round = 0; round < 16 && !exits_.empty(); ++round) {
        auto exits = std::move(exits_);
        exits_.clear();
        for (auto& [leaving, partner] : exits) {
            Collider* l = AsCollider(leaving);
            Collider* p = AsCollider(partner);
            // The leaving collider must still exist to be named, and only a partner that still
            // reports is told.
            if (l && p && Reporting(*p)) {
                Send(Kind::TriggerExit, *p, *l, nullptr);
            }
        }
    }
}

void ContactReporter::ColliderRemoved(Collider& collider, bool exits) {
    Handle<Component> self(&collider);
    for (auto it = triggers_.begin(); it != triggers_.end();) {
        const Pair& p = it->second;
        if (p.a == self || p.b == self) {
            // The leaving collider comes first in the queued pair, and only its partner is told
            // later. With exits false the pairs vanish silently.
            if (exits && p.entered) {
                exits_.emplace_back(self, p.a == self ? p.b : p.a);
            }
            it = triggers_.erase(it);
        } else {
            ++it;
        }
    }
    // Solid touches have no exit event, so they are just forgotten.
    for (auto it = touching_.begin(); it != touching_.end();) {
        it = (it->second.a == self || it->second.b == self) ? touching_.erase(it) : std::next(it);
    }
}

}  // namespace engine::physics_detail
