#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class World;
}

namespace demo {

// A fingerprint of the game: every live object's name, active flag and pose,
// every physics body's pose and velocities, and the save text. Two runs that
// print the same hash ended in the same state.
[[nodiscard]] std::uint64_t StateHash(platform::World& world, std::string_view save);
// The save file as it is on disk now ("" when there is none).
[[nodiscard]] std::string SaveText(platform::World& world);
// Sixteen lower-case hex digits.
[[nodiscard]] std::string HashText(std::uint64_t hash);

}  // namespace demo
