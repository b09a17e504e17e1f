#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

// Runs one persistent call: the named method on the target's components. The dynamic
// argument is used when the call asks for the event's own value. Logs and skips a call
// whose target is gone or whose method does not exist.
void InvokePersistentCall(const PersistentCall& call, const Value& dynamicArgument);

template <typename T>
Value ToEventArgument(const T& value) {
    return Value(value);
}

// A listener list: persistent calls wired in content, then calls added by code, run in
// that order. Listeners added or removed while it runs take effect on the next run.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    ListenerId AddListener(Listener listener) {
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void RemoveListener(ListenerId id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if (it->first == id) {
                listeners_.erase(it);
                return;
            }
        }
    }
    // Removes the listeners added by code; persistent calls stay, as content set them.
    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke(Args... args) const {
        Value dynamic;
        if constexpr (sizeof...(Args) == 1) {
            dynamic = (ToEventArgument(args), ...);
        }
        auto persistent = persistent_;
        for (const PersistentCall& call : persistent) {
            InvokePersistentCall(call, dynamic);
        }
        auto listeners = listeners_;
        for (const auto& entry : listeners) {
            entry.second(args...);
        }
    }

    std::size_t ListenerCount() const { return listeners_.size(); }
    const std::vector<PersistentCall>& PersistentCalls() const { return persistent_; }
    void SetPersistentCalls(std::vector<PersistentCall> calls) { persistent_ = std::move(calls); }
    void AddPersistentCall(PersistentCall call) { persistent_.push_back(std::move(call)); }

private:
    std::vector<PersistentCall> persistent_;
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
