#pragma once

// Value type of a save key. The numbers are written to the save file.
enum class PrefType : int { String = 0, Int = 1, Float = 2, Bool = 3 };

[[nodiscard]] constexpr bool IsValidPrefType(int type) noexcept { return type >= 0 && type <= 3; }
