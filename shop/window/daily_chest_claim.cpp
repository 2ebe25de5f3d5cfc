/*
 * Turns the saved claim text into a date and compares its UTC day with today's, with unreadable
 * text kept apart from a real claim.
 */
#include "shop/window/daily_chest_claim.h"

#include <charconv>
#include <cstdint>

namespace UI::Shop::DailyChestClaim {

namespace {
// The top two bits hold the date's kind; clearing them leaves the ticks.
constexpr std::uint64_t kKindBits = 0xC000'0000'0000'0000ull;
}

Reading Read(const std::string& text, platform::DateTime& claimed) {
    if (text.empty()) return Reading::Never;
    std::int64_t packed = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, packed);
    // Parsing stops at the first character that is no digit, so "12x" yields 12 and is caught only
    // by the end check.
    if (ec != std::errc() || ptr != end) return Reading::Unreadable;
    // Ticks past the calendar's last day would be clamped to year 9999 and
    // lock the chest for good.
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(packed) & ~kKindBits);
    if (ticks < 0 || ticks > platform::DateTime::kMaxTicks) return Reading::Unreadable;
    claimed = platform::DateTime::FromBinary(packed);
    return Reading::Claimed;
}

bool IsFree(const std::string& text, const platform::DateTime& utcNow) {
    platform::DateTime claimed;
    if (Read(text, claimed) != Reading::Claimed) return true;
    // The year is compared too, since day 32 comes every year.
    return claimed.Year() != utcNow.Year() || claimed.DayOfYear() != utcNow.DayOfYear();
}

std::string Write(const platform::DateTime& utcNow) { return std::to_string(utcNow.ToBinary()); }

}  // namespace UI::Shop::DailyChestClaim
