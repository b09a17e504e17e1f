#pragma once

#include "engine/core/Handle.h"

namespace engine {

class Component;

// A weak reference to a component of type T; reads null once the component is destroyed.
template <typename T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* component)
        : handle_(component ? component->HandleId() : HandleTable::Id{}) {}  // NOLINT

    T* Get() const {
        return static_cast<T*>(static_cast<Component*>(HandleTable::Resolve(handle_.Id())));
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    Handle<Component> Raw() const { return handle_; }
    void SetRaw(Handle<Component> h) { handle_ = h; }

private:
    Handle<Component> handle_;
};

}  // namespace engine
