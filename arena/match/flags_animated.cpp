/*
 * Shows the pictures of sprite in a loop, from a coroutine that Start launches after checking that
 * there are pictures and a positive rate.
 */
#include "arena/match/flags_animated.h"

#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace Arena {

void FlagsAnimated::Start() {
    // Without pictures or a rate there is nothing to wave.
    if (sprite.empty() || framesPerSeconds <= 0) {
        Print::LogError("FlagsAnimated on " + gameObject().name + ": no pictures or no frame rate");
        return;
    }
    StartCoroutine(Animate());
}

platform::Routine FlagsAnimated::Animate() {
    for (;;) {
        co_await platform::WaitSeconds(1 / framesPerSeconds);
        // Wraps before indexing: three pictures run 0, 1, 2, 0. The index advances even while
        // image is empty.
        frame = frame + 1 >= static_cast<std::int32_t>(sprite.size()) ? 0 : frame + 1;
        if (image) image->sprite = sprite[static_cast<std::size_t>(frame)];
    }
}

}  // namespace Arena
