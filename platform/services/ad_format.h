#pragma once

#include <string_view>

namespace platform {

enum class AdFormat { Interstitial = 0, Rewarded = 1 };

// The format label an ad SDK reports with its ad information.
[[nodiscard]] constexpr std::string_view ToString(AdFormat format) noexcept {
    return format == AdFormat::Interstitial ? "INTER" : "REWARDED";
}

}  // namespace platform
