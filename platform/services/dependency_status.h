/*
 * Lists the outcomes of a dependency check, one success and seven kinds of failure, and gives each
 * a text equal to its enumerator's name.
 */
#pragma once

#include <string_view>

namespace platform {

// Result of the analytics platform's start-up dependency check.
enum class DependencyStatus {
    Available = 0,
    // Counts on from 0, so this is 1 and UnavailableOther is 7; a value inserted between them
    // shifts the later ones.
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

[[nodiscard]] constexpr std::string_view ToString(DependencyStatus status) noexcept {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a number outside the list, such as a cast from 9.
    return "UnavailableOther";
}

}  // namespace platform
