#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// A remote-configuration default as the game states it.
using RemoteValue = std::variant<std::string, std::int64_t, double, bool>;

}  // namespace platform
