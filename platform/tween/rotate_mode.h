#pragma once

namespace platform {

enum class RotateMode {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // Euler angles interpolated as given, so 720 turns twice
};

}  // namespace platform
