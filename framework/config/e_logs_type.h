/*
 * Lets log kinds be combined into one bit set and tested.
 */
#pragma once

#include <cstdint>

// Log kinds the root asset may enable, as flags.
enum class ELogsType : std::int32_t {
    None = 0,
    Error = 4,
    Assert = 8,
    Warning = 16,
    Log = 32,
    Exception = 64,
};

[[nodiscard]] constexpr ELogsType operator|(ELogsType a, ELogsType b) noexcept {
    return static_cast<ELogsType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// Error | Log is 36: 36 & 32 finds Log, while 36 & 16 is 0 for Warning. A None flag gives false
// for any set.
[[nodiscard]] constexpr bool HasFlag(ELogsType set, ELogsType flag) noexcept {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}
