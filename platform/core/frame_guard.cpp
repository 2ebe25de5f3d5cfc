/*
 * Turns an exception caught during a frame step into one log line naming the step and, when known,
 * the object.
 */
#include "platform/core/frame_guard.h"

#include <exception>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace platform {

void LogFrameException(std::string_view step, std::string_view objectName) noexcept {
    try {
        std::string what = "an unknown exception";
        try {
            // Rethrows what the caller is handling to learn its type; with nothing being handled
            // this would end the program.
            throw;
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        std::string line(step);
        if (!objectName.empty()) line.append(" of \"").append(objectName).append("\"");
        line.append(" failed: ").append(what);
        LogError(line);
    } catch (...) {
        // Out of memory while reporting: the frame still goes on.
    }
}

std::string_view FrameObjectName(const Object* object) noexcept {
    // The view points into the object's own name; a null object falls through to the empty result.
    if (const auto* o = dynamic_cast<const GameObject*>(object)) return o->name;
    if (const auto* c = dynamic_cast<const Component*>(object)) return c->gameObject().name;
    return {};
}

}  // namespace platform
