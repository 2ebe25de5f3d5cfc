#pragma once

#include <functional>
#include <utility>

#include "platform/core/event.h"

namespace services_detail {

// Adds `fn` to `event` and returns the call that removes it again, so a
// component can undo every registration it made on a longer-lived object.
template <class E, class F>
std::function<void()> Listen(E& event, F&& fn) {
    const platform::ListenerId id = event.Add(std::forward<F>(fn));
    return [&event, id] { event.Remove(id); };
}

}  // namespace services_detail
