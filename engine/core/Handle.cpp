/*
 * Hands out numbered slots for object pointers and takes them back for reuse, the most recently
 * freed first. The lists are function-local statics, so they exist as soon as the first caller
 * needs them, even during static initialization.
 */
#include "engine/core/Handle.h"

#include <cassert>

namespace engine {
namespace {
std::vector<std::uint32_t>& FreeList() {
    static std::vector<std::uint32_t> list;
    return list;
}
std::size_t& Live() {
    static std::size_t live = 0;
    return live;
}
}  // namespace

std::vector<HandleTable::Slot>& HandleTable::Slots() {
    static std::vector<Slot> slots(1);  // index 0 is never handed out
    return slots;
}

HandleTable::Id HandleTable::Acquire(void* pointer) {
    auto& slots = Slots();
    auto& free = FreeList();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].pointer = pointer;
    ++Live();
    return {index, slots[index].generation};
}

void HandleTable::Release(Id id) {
    auto& slots = Slots();
    assert(id.index < slots.size() && slots[id.index].generation == id.generation &&
           "releasing a handle twice");
    Slot& s = slots[id.index];
    s.pointer = nullptr;
    // Generation 0 is reserved for empty handles, so a counter that wraps from 4294967295 goes on
    // at 1.
    if (++s.generation == 0) {
        s.generation = 1;
    }
    FreeList().push_back(id.index);
    --Live();
}

std::size_t HandleTable::LiveCount() {
    return Live();
}

}  // namespace engine
