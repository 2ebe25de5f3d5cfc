#pragma once

namespace platform {

// Game code keeps static state (singleton instances, static events, the global
// stage). Each such static registers a reset here; creating a world runs them
// all, so a fresh world starts the game as a new process would.
class StaticReset {
public:
    using Fn = void (*)();
    explicit StaticReset(Fn reset);
    static void RunAll();
};

}  // namespace platform

// Registers a reset at namespace scope: KELDRATH_STATIC_RESET(MyType) { MyType::Instance = {}; }
#define KELDRATH_STATIC_RESET_CAT2(a, b) a##b
#define KELDRATH_STATIC_RESET_CAT(a, b) KELDRATH_STATIC_RESET_CAT2(a, b)
#define KELDRATH_STATIC_RESET(tag)                                                          \
    static void KELDRATH_STATIC_RESET_CAT(keldrath_reset_, tag)();                          \
    static const ::platform::StaticReset KELDRATH_STATIC_RESET_CAT(keldrath_reset_reg_, tag){ \
        &KELDRATH_STATIC_RESET_CAT(keldrath_reset_, tag)};                                  \
    static void KELDRATH_STATIC_RESET_CAT(keldrath_reset_, tag)()
