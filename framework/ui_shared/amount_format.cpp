/*
 * Shortens an amount by dividing it by a thousand or a million and adding a suffix.
 */
#include "framework/ui_shared/amount_format.h"

#include "platform/text/number_format.h"

namespace Template {

std::string FormatAmount(int amount) {
    // The double keeps the fraction that int division would drop: 12500 / 1000 gives 12.5.
    const double v = amount;
    // Thresholds run from large to small, so the first match wins; negative amounts match none and
    // are written in full.
    if (amount >= 100'000'000) return platform::FormatNumber(v / 1'000'000, "0.#") + "M";
    if (amount >= 1'000'000) return platform::FormatNumber(v / 1'000'000, "0.##") + "M";
    if (amount >= 100'000) return platform::FormatNumber(v / 1'000, "0.#") + "k";
    if (amount >= 10'000) return platform::FormatNumber(v / 1'000, "0.##") + "k";
    return platform::FormatNumber(amount, "#,0");
}

std::string FormatAmountToK(int amount) {
    if (amount < 1'000) return platform::FormatNumber(amount, "#,0");
    return platform::FormatNumber(static_cast<double>(amount) / 1'000, "0.##") + "k";
}

}  // namespace Template
