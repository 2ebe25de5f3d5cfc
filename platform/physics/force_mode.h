#pragma once

namespace platform {

// How Rigidbody::AddForce and friends read their vector. Values match the
// engine's numbering, which authored data relies on.
enum class ForceMode {
    Force = 0,           // continuous, uses mass
    Impulse = 1,         // instant, uses mass
    VelocityChange = 2,  // instant, ignores mass
    Acceleration = 5,    // continuous, ignores mass
};

}  // namespace platform
