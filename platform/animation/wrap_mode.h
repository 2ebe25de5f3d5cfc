#pragma once

namespace platform {

// How a clip or curve behaves past its end. Values match the authored data.
enum class WrapMode {
    Default = 0,       // the owner's setting (for clips: Once)
    Once = 1,          // stops at the end and rewinds
    Loop = 2,          // starts over
    PingPong = 4,      // back and forth
    ClampForever = 8,  // holds the last value and keeps playing
};

}  // namespace platform
