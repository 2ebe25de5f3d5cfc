#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Arena {

// The two-letter region codes of the arena's flag pictures, in the order the
// saved `playerCountry` and the opponents' `countryID` index them.
inline constexpr std::array<std::string_view, 24> kCountryFlagCodes = {
    "US", "GB", "DE", "FR", "ES", "IT", "UA", "PL", "TR", "BR", "MX", "CA",
    "AU", "JP", "KR", "CN", "IN", "ID", "NL", "SE", "NO", "CZ", "PT", "AR"};

// The first flag whose code equals `code` (case as written), or 0.
[[nodiscard]] inline std::int32_t CountryFlagIndex(std::string_view code) noexcept {
    for (std::size_t i = 0; i < kCountryFlagCodes.size(); ++i)
        if (kCountryFlagCodes[i] == code) return static_cast<std::int32_t>(i);
    return 0;
}

}  // namespace Arena
