#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "services/consent/consent_task.h"
#include "services/consent/user_consent_context.h"
#include "services/consent/user_consent_settings.h"

namespace UCM {

class GDPRWindowController;

// Runs the consent flow's routines; lives on its own object that survives
// scene loads, so a flow started in the loader goes on in the level.
class ConsentHost : public platform::Component {
public:
    void Awake() override;
};

// The game's consent flow over the consent platform: the platform's start,
// the game's GDPR window when no answer is stored, then the platform's layer
// where the player's region needs it. Every way a step can end, the flow goes
// on, so the game is never left locked. The answers live in the stored
// settings, apart from the save file.
class UserConsentManager {
public:
    static constexpr const char* ManagerVersion = "5.0.2";
    static constexpr const char* kLogPrefix = "[Morvane User Consent Manager] ";
    static constexpr const char* StoredConsentKey = UserConsentContext::StoredConsentKey;
    static constexpr const char* StoredCmpKey = UserConsentContext::StoredCmpKey;

    UserConsentManager();

    // Created on first use; one per world.
    [[nodiscard]] static UserConsentManager& Instance();
    // The manager when one was created, else null (creates nothing).
    [[nodiscard]] static UserConsentManager* Existing();
    static void ResetInstance();

    // Runs the flow; `flowFinished` is called once at its end (at once when
    // the settings are unusable).
    void StartFlow(std::function<void()> flowFinished);
    [[nodiscard]] bool FlowFinished() const noexcept { return flowFinished_; }

    [[nodiscard]] bool GdprEverAnswered() const { return context_.GdprEverAnswered(); }
    // The stored GDPR answer; false when never answered.
    [[nodiscard]] bool GdprConsent() const { return context_.GdprConsent(); }
    void SetGdprConsent(bool consent) { context_.SetGdprConsent(consent); }
    void RemoveGdprConsent() { context_.SetGdprConsent(false); }

    // The options screen's consent-settings button: the platform's status
    // holds consents and the layer was answered before or the country is one
    // of the supported ones.
    [[nodiscard]] bool NeedShowCmpButton() const;
    [[nodiscard]] bool CmpIsReadyButNotShown() const;

    // Shows the GDPR window; done once accepted (failed when the window went
    // away unanswered). From the options screen the stored answer stays.
    [[nodiscard]] std::shared_ptr<ConsentTask> ShowGdprWindow(bool fromSettings);
    // The options screen's name for it.
    [[nodiscard]] std::shared_ptr<ConsentTask> ShowGdprGameUI(bool fromSettings) { return ShowGdprWindow(fromSettings); }
    // Done once the platform's settings layer has answered; done at once (and
    // an error logged) when there is nothing to show.
    [[nodiscard]] std::shared_ptr<ConsentTask> ShowCmpFromSettings();

    // The window on screen, null when none.
    [[nodiscard]] GDPRWindowController* Window() const { return window_.get(); }

    // For the steps.
    [[nodiscard]] UserConsentContext& context() noexcept { return context_; }
    [[nodiscard]] const UserConsentContext& context() const noexcept { return context_; }
    [[nodiscard]] const UserConsentSettings* settings() const { return settings_ ? &*settings_ : nullptr; }
    [[nodiscard]] UserConsentLocalization* localization() { return localization_ ? &*localization_ : nullptr; }
    [[nodiscard]] ConsentHost& Host();

    static void Log(const std::string& text);
    static void LogWarning(const std::string& text);
    static void LogError(const std::string& text);

private:
    bool ready_ = false;  // settings, both required steps and the texts are there
    UserConsentContext context_;
    std::optional<UserConsentSettings> settings_;
    std::optional<UserConsentLocalization> localization_;
    std::shared_ptr<BaseStep> gdprUcmStep_;
    std::shared_ptr<BaseStep> cmpUcmStep_;
    platform::Ref<ConsentHost> host_;
    platform::Ref<GDPRWindowController> window_;
    bool flowFinished_ = false;
};

}  // namespace UCM
