#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Generational slots for weak references. An object takes a slot when it is made and
// gives it back when it is freed; the slot's generation then grows, so every handle that
// still names the old generation reads empty instead of dangling.
class HandleTable {
public:
    struct Id {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;  // 0 never names a live slot
        constexpr bool operator==(const Id&) const = default;
    };

    static Id Acquire(void* pointer);
    static void Release(Id id);
    static void* Resolve(Id id) {
        auto& slots = Slots();
        if (id.index >= slots.size()) {
            return nullptr;
        }
        const Slot& s = slots[id.index];
        return s.generation == id.generation ? s.pointer : nullptr;
    }
    static std::size_t LiveCount();

private:
    struct Slot {
        void* pointer = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
};

// A weak reference to an engine object of type T (a scene object or a component).
template <typename T>
class Handle {
public:
    Handle() = default;
    explicit Handle(HandleTable::Id id) : id_(id) {}
    Handle(T* object) : id_(object ? object->HandleId() : HandleTable::Id{}) {}  // NOLINT

    T* Get() const { return static_cast<T*>(HandleTable::Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return id_ == o.id_; }
    bool IsNull() const { return id_.generation == 0; }
    HandleTable::Id Id() const { return id_; }

private:
    HandleTable::Id id_{};
};

}  // namespace engine
