#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/consent_options.h"
#include "platform/services/consent_ready_status.h"
#include "platform/services/consent_response.h"

namespace platform {

// The consent-management platform under the game's own consent flow.
// Callbacks run later on the main thread, never inside the call.
class IConsentPlatform {
public:
    virtual ~IConsentPlatform() = default;

    virtual void Configure(const ConsentOptions& options) = 0;
    // Exactly one of the two callbacks runs, unless the platform never answers
    // (no network): callers must bound their wait.
    virtual void Start(std::function<void(const ConsentReadyStatus&)> onReady,
                       std::function<void(const std::string& error)> onError) = 0;
    virtual void ShowFirstLayer(std::function<void(const ConsentResponse&)> onResponse) = 0;

    [[nodiscard]] virtual std::vector<ServiceConsent> GetConsents() const = 0;
    // nullopt for a service the platform does not know.
    [[nodiscard]] virtual std::optional<bool> ConsentStatus(const std::string& serviceName) const = 0;
    // The user's country as located at start ("" before).
    [[nodiscard]] virtual std::string CountryCode() const = 0;
    // Forgets the user's answers.
    virtual void Reset() = 0;
};

}  // namespace platform
