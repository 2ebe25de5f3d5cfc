#pragma once

#include <string>

#include "platform/text/date_time.h"

namespace UI::Shop {

// A chest claimed once a day: the shop's free chest (Prefs::FreeChestClaimedTime)
// and the VIP chest (Prefs::VIPChestClaimedTime) each save the claim's packed
// UTC date and time in decimal text (empty: never claimed).
namespace DailyChestClaim {

enum class Reading { Never, Claimed, Unreadable };

// Reads the saved text; `claimed` is set for Claimed. Text that is not a
// whole number or that lies outside the calendar is unreadable.
[[nodiscard]] Reading Read(const std::string& text, platform::DateTime& claimed);

// The chest is free again once the UTC date differs from the claim's: a new
// day (or year), and also a claim dated after today (a clock moved back must
// not lock the chest until that day). Unreadable text counts as free.
[[nodiscard]] bool IsFree(const std::string& text, const platform::DateTime& utcNow);

[[nodiscard]] std::string Write(const platform::DateTime& utcNow);

}  // namespace DailyChestClaim

}  // namespace UI::Shop
