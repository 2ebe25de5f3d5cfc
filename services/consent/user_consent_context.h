#pragma once

#include <optional>
#include <vector>

#include "platform/services/consent_ready_status.h"
#include "platform/services/service_consent.h"

namespace UCM {

// The player's consent answers, kept in the stored settings apart from the
// save file (saved at once on every answer), and what the consent platform
// reported in this run.
class UserConsentContext {
public:
    static constexpr const char* StoredConsentKey = "cons";
    static constexpr const char* StoredAttKey = "consatt";
    static constexpr const char* StoredCmpKey = "conscmp";

    [[nodiscard]] bool GdprEverAnswered() const;
    [[nodiscard]] bool AttEverAnswered() const;
    [[nodiscard]] bool CmpEverShown() const;
    // The "cons" value is above 0 (absent reads 0).
    [[nodiscard]] bool GdprConsent() const;
    void SetGdprConsent(bool consent);
    void SetAttAnswered();
    void SetCmpAnswered();

    std::vector<platform::ServiceConsent> CmpConsents;
    std::optional<platform::ConsentReadyStatus> CmpReadyStatus;
    bool CmpInitializationError = false;
};

}  // namespace UCM
