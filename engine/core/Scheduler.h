#pragma once

#include <cstdint>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

struct MethodInfo;

// Delayed and repeating calls of component methods by name, due in game time. Pending
// calls sit in a heap, so a frame costs only the calls that are due, however many wait.
class Scheduler {
public:
    // interval < 0: call once at `due`; otherwise every `interval` seconds from `due`.
    void Add(Component& target, const MethodInfo& method, double due, double interval);
    // Cancels the target's calls of that method; every call of the target when empty.
    void Cancel(const Component& target, std::string_view method = {});
    bool IsPending(const Component& target, std::string_view method) const;
    // Runs every call due at or before `now`, in due order (then in the order added).
    // A repeating call that fell behind runs once for each interval it missed.
    void RunDue(double now);
    std::size_t PendingCount() const { return heap_.size(); }
    void Clear();

private:
    struct Call {
        ComponentHandle target;
        const MethodInfo* method = nullptr;
        double interval = -1.0;
        bool alive = false;
    };
    struct Entry {
        double due;
        std::uint64_t order;
        std::uint32_t slot;
        bool operator>(const Entry& o) const {
            return due != o.due ? due > o.due : order > o.order;
        }
    };

    void Push(double due, std::uint32_t slot);
    void Free(std::uint32_t slot);

    std::vector<Call> calls_;
    std::vector<std::uint32_t> free_;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> heap_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
