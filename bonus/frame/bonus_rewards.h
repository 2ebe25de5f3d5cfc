#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace Template::Scriptable {
class AbstractSavesDataObject;
}

namespace BonusLevel {

// Whole coins from a float reward, halves to the even neighbour: 2.5 gives 2,
// 3.5 gives 4, 2.6 gives 3. Every bonus mode pays through it.
[[nodiscard]] std::int32_t RoundHalfToEven(double value) noexcept;

// The entry of an authored scaling list for `played` bonuses: the count capped
// at the last entry (never below the first). An empty list is a content fault:
// it logs an error naming `what` and answers `neutral`.
[[nodiscard]] float ScaledEntry(const std::vector<float>& list, std::int32_t played, float neutral,
                                std::string_view what);

// The save store of the root asset; null before the boot made one.
[[nodiscard]] Template::Scriptable::AbstractSavesDataObject* Saves();
// Saved PlayedBonusesCount (0 without a store).
[[nodiscard]] std::int32_t PlayedBonuses();

// An offer paid with an ad-skip ticket while the player holds one, else with a rewarded ad: shows the
// matching icon, and without a ticket the button takes presses only while an ad is ready.
// True when a ticket pays.
bool ShowTicketOrAd(const platform::Ref<platform::GameObject>& ticketIcon,
                    const platform::Ref<platform::GameObject>& adIcon, const platform::Ref<platform::Button>& button);
// Spends one ad-skip ticket, saved at once.
void SpendTicket();

}  // namespace BonusLevel
