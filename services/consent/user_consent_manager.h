#pragma once

#include <functional>
#include <memory>

#include "services/consent/consent_task.h"

namespace UCM {

// The game's consent flow over the consent platform. The answers live in the
// stored settings, apart from the save file. For now the flow is the stored
// answer only: it ends at once and the GDPR window is not shown; the
// platform's settings layer is the platform's own first layer.
class UserConsentManager {
public:
    static constexpr const char* StoredConsentKey = "cons";
    static constexpr const char* StoredCmpKey = "conscmp";

    // Created on first use; one per world.
    [[nodiscard]] static UserConsentManager& Instance();

    // Runs the flow; `flowFinished` is called once at its end.
    void StartFlow(std::function<void()> flowFinished);

    [[nodiscard]] bool GdprEverAnswered() const;
    // The stored GDPR answer; false when never answered.
    [[nodiscard]] bool GdprConsent() const;
    void SetGdprConsent(bool consent);

    // The consent platform's settings button is offered only once the
    // platform has given per-service consents.
    [[nodiscard]] bool NeedShowCmpButton() const;
    [[nodiscard]] std::shared_ptr<ConsentTask> ShowGdprGameUI(bool fromSettings);
    // Done once the platform's layer has answered.
    [[nodiscard]] std::shared_ptr<ConsentTask> ShowCmpFromSettings();

    static void ResetInstance();
};

}  // namespace UCM
