#pragma once

#include <optional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace platform {

// A named operation sent (GameObject::SendMessage) to `receiver` when the
// timeline passes `time`. No receiver: the player's own object; a receiver
// that has been destroyed gets nothing.
struct TimelineSignal {
    float time = 0;
    std::string message;
    std::optional<Ref<GameObject>> receiver;
};

}  // namespace platform
