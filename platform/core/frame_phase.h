#pragma once

namespace platform {

// Fixed points of a frame at which world modules run (see docs/architecture.md).
enum class FramePhase {
    FixedStep,   // each physics step, after the components' physics-step callbacks
    Simulate,    // each physics step, after FixedStep: simulation and contacts
    Input,       // after all physics steps, after the input state advanced
    Update,      // after the per-frame steps
    Routines,    // after the frame-stepped routines resumed
    Tweens,      // delayed calls and tweens
    Late,        // after the late per-frame steps
    EndOfFrame,  // after end-of-frame routines, before deferred destroys
};

}  // namespace platform
