#pragma once

#include <functional>

#include "platform/core/event.h"

namespace Template::Tweaks {

// An event with operator-style subscription: `e + fn` adds, `e - id` removes
// and Run fires. With no type arguments it is the event without arguments.
template <class... T>
class Event : public platform::Event<T...> {
public:
    using Fn = std::function<void(T...)>;

    Event& operator+(Fn fn) {
        lastAdded_ = this->Add(std::move(fn));
        return *this;
    }
    Event& operator-(platform::ListenerId id) {
        this->Remove(id);
        return *this;
    }
    void Run(T... data) { this->Raise(data...); }

    // The id of the listener the last `+` added, for its later removal.
    [[nodiscard]] platform::ListenerId LastAdded() const noexcept { return lastAdded_; }

private:
    platform::ListenerId lastAdded_ = 0;
};

}  // namespace Template::Tweaks
