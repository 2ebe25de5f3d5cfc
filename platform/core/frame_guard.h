#pragma once

#include <string_view>
#include <utility>

namespace platform {

class Object;

// Logs the exception being handled, naming the frame step and the object whose
// callback threw. Call only from inside a catch block.
void LogFrameException(std::string_view step, std::string_view objectName) noexcept;
// The object's name for that report: a game object's own, a component's
// object's, or "" for anything else.
[[nodiscard]] std::string_view FrameObjectName(const Object* object) noexcept;

// Runs one callback of the frame. An exception from it is logged and the frame
// goes on with the next callback, so one faulty listener never leaves the
// world half-stepped. False when the callback threw.
template <class F>
bool RunGuarded(std::string_view step, std::string_view objectName, F&& f) noexcept {
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        LogFrameException(step, objectName);
        return false;
    }
}

template <class F>
bool RunGuarded(std::string_view step, const Object* object, F&& f) noexcept {
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        LogFrameException(step, FrameObjectName(object));
        return false;
    }
}

}  // namespace platform
