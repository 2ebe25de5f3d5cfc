#pragma once

namespace platform {

enum class TimelineUpdateMode {
    GameTime,          // scaled frame time
    UnscaledGameTime,  // real frame time
    Manual,            // only through Evaluate/Step
};

}  // namespace platform
