/*
 * Runs delayed method calls from slots in calls_, ordered by a heap of due times. Add takes a free
 * slot and pushes one entry for it; RunDue pops the entry, makes the call, and then either pushes
 * the slot again or frees it. Cancel only clears the alive flag, since a heap can't drop an entry
 * from its middle, so a slot is reused only after its entry has been popped.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

void Scheduler::Push(double due, std::uint32_t slot) {
    // The rising order number breaks ties, so calls with equal due times run in the order they
    // were pushed.
    heap_.push({due, nextOrder_++, slot});
}

void Scheduler::Free(std::uint32_t slot) {
    calls_[slot] = Call{};
    free_.push_back(slot);
}

void Scheduler::Add(Component& target, const MethodInfo& method, double due, double interval) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(calls_.size());
        calls_.emplace_back();
    }
    calls_[slot] = Call{ComponentHandle(&target), &method, interval, true};
    Push(due, slot);
}

void Scheduler::Cancel(const Component& target, std::string_view method) {
    for (Call& c : calls_) {
        if (c.alive && c.target.Id() == target.HandleId() &&
            (method.empty() || c.method->name == method)) {
            c.alive = false;
        }
    }
}

bool Scheduler::IsPending(const Component& target, std::string_view method) const {
    for (const Call& c : calls_) {
        if (c.alive && c.target.Id() == target.HandleId() &&
            (method.empty() || c.method->name == method)) {
            return true;
        }
    }
    return false;
}

void Scheduler::RunDue(double now) {
    std::vector<Entry> nextFrame;
    while (!heap_.empty() && heap_.top().due <= now) {
        Entry e = heap_.top();
        heap_.pop();
        Call& call = calls_[e.slot];
        Component* target = call.alive ? call.target.Get() : nullptr;
        if (!target) {
            Free(e.slot);
            continue;
        }
        // Copied out because the invoked method may add calls, which can reallocate calls_ and
        // leave the reference dangling.
        const MethodInfo* method = call.method;
        double interval = call.interval;
        if (interval < 0) {
            call.alive = false;  // a one-shot is over before it runs: IsInvoking reads false inside
        }
        try {
            method->invoke(target, Value());
        } catch (const std::exception& ex) {
            Log::Error("Exception in delayed call " + target->Type().name + "." + method->name +
                       ": " + ex.what());
        }
        Call& after = calls_[e.slot];  // the call may have added calls and moved the vector
        if (!after.alive || !after.target.Get()) {
            Free(e.slot);
        } else if (interval > 0) {
            // Counted from the due time, not from now, so the rhythm doesn't drift: due 1.0 with
            // interval 0.5 and now 2.1 runs for 1.0, 1.5 and 2.0, then waits for 2.5.
            Push(e.due + interval, e.slot);
        } else {
            nextFrame.push_back({now, 0, e.slot});
        }
    }
    // The next representable double above now fails the due test until game time has moved on.
    for (const Entry& e : nextFrame) {
        // A zero interval repeats once per frame rather than spinning within one.
        Push(std::nextafter(now, now + 1.0), e.slot);
    }
}

void Scheduler::Clear() {
    calls_.clear();
    free_.clear();
    heap_ = {};
}

}  // namespace engine
