#pragma once

#include <cstddef>
#include <functional>

#include "platform/core/event.h"

namespace platform {

// Listener list of a control (a click, a value change). Listeners run in the
// order they were added; one added or removed while the event runs takes
// effect from the next invocation. A listener with an owner that is a scene
// object or component is dropped once the owner is destroyed.
template <class... Args>
class UIEvent {
public:
    using Fn = std::function<void(Args...)>;

    ListenerId AddListener(Fn fn) { return event_.Add(std::move(fn)); }
    ListenerId AddListener(const Object* owner, Fn fn) { return event_.Add(owner, std::move(fn)); }
    template <class T>
    ListenerId AddListener(T* owner, void (T::*method)(Args...)) {
        return event_.Add(owner, method);
    }
    bool RemoveListener(ListenerId id) { return event_.Remove(id); }
    template <class T>
    bool RemoveListener(T* owner, void (T::*method)(Args...)) {
        return event_.Remove(owner, method);
    }
    // Every listener registered with this owner.
    bool RemoveListeners(const void* owner) { return event_.RemoveOwner(owner); }
    void RemoveAllListeners() noexcept { event_.Clear(); }

    void Invoke(Args... args) { event_.Raise(args...); }
    [[nodiscard]] std::size_t GetListenerCount() const noexcept { return event_.Count(); }

private:
    Event<Args...> event_;
};

}  // namespace platform
