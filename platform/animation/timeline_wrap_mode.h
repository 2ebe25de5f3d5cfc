#pragma once

namespace platform {

// What a timeline does at its end.
enum class TimelineWrapMode {
    Hold,  // stays on the last frame, still playing (no stopped notification)
    Loop,  // starts over
    None,  // stops and rewinds, raising `stopped`
};

}  // namespace platform
