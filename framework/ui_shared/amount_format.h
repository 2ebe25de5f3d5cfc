#pragma once

#include <string>

namespace Template {

// The game-wide short form of an amount of currency: "9,999", "12.5k", "1.25M".
[[nodiscard]] std::string FormatAmount(int amount);
// Thousands only: "999", "1.5k".
[[nodiscard]] std::string FormatAmountToK(int amount);

}  // namespace Template
