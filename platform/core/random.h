#pragma once

#include <cstdint>

namespace platform {

struct Vector2;
struct Vector3;
struct Quaternion;

// The single generator behind every draw of the game (xorshift128). Seeding and
// draw order are fixed so a seed plus a call sequence replays exactly.
class Random {
public:
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    explicit Random(uint32_t seed = 0) { InitState(seed); }

    // Expands the seed with the Knuth multiplier (1812433253), as the common
    // engines do, so seeds 0 and 1 already give unrelated streams.
    void InitState(uint32_t seed) noexcept;
    [[nodiscard]] State state() const noexcept { return state_; }
    void SetState(State s) noexcept { state_ = s; }

    [[nodiscard]] uint32_t NextUInt() noexcept;

    // [minInclusive, maxExclusive). max == min returns min; max < min draws
    // from (max, min] (min itself possible, max never), like common engines.
    [[nodiscard]] int Range(int minInclusive, int maxExclusive) noexcept;
    // Inclusive of both ends: Value() hits 0 and 1 exactly, and the blend
    // below maps those onto min and max without rounding.
    [[nodiscard]] float Range(float min, float max) noexcept;
    // [0, 1] inclusive, 23-bit resolution.
    [[nodiscard]] float Value() noexcept;

    // Each of these takes a fixed number of draws (no rejection loops) so a
    // replay never depends on how many samples were rejected.
    [[nodiscard]] Vector3 InsideUnitSphere() noexcept;
    [[nodiscard]] Vector2 InsideUnitCircle() noexcept;
    [[nodiscard]] Vector3 OnUnitSphere() noexcept;
    [[nodiscard]] Quaternion RotationUniform() noexcept;

private:
    State state_;
};

}  // namespace platform
