/*
 * Names how one axis of a configurable joint may move.
 */
#pragma once

namespace platform {

enum class ConfigurableJointMotion {
    Locked = 0,
    Limited = 1,
    Free = 2,
};

}  // namespace platform
