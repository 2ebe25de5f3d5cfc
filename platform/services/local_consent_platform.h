/*
 * Lets the consent flow run without a user, with Settings scripting both the answers and the
 * failures. Configure comes before Start, which reads the time-out from the options; the first
 * layer then changes the consents that the getters report. All state lives in memory, so a new
 * object starts unanswered.
 */
#pragma once

#include <functional>

#include <map>
#include <string>
#include <vector>

#include "platform/services/i_consent_platform.h"
#include "platform/services/service_poster.h"

namespace platform {

// Ready at the next drain; the first layer answers by itself with a set
// choice (accept all by default), so a headless run passes the consent flow.
class LocalConsentPlatform final : public IConsentPlatform {
public:
    // Can be changed through settings() at any time; most values are read when a queued step runs,
    // so a change may still affect a call already made.
    struct Settings {
        // Matched exactly, both by ConsentStatus and by the keys of customAnswer.
        std::vector<std::string> services = {"Ad Mediation", "Analytics", "Attribution", "Remote Config"};
        std::string countryCode = "US";
        std::string regionCode;
        bool bannerRequiredAtLocation = true;
        ConsentChoice answer = ConsentChoice::AcceptAll;
        std::map<std::string, bool> customAnswer;  // per service, for ConsentChoice::Custom
        // Looked at last: neverReady comes first, then a missing network, then this.
        bool failStart = false;
        bool neverReady = false;        // Start never answers
        bool closeLayerUnanswered = false;
        std::function<bool()> online;   // unset: always
    };

    explicit LocalConsentPlatform(Dispatcher& dispatcher) : LocalConsentPlatform(dispatcher, Settings{}) {}
    LocalConsentPlatform(Dispatcher& dispatcher, Settings settings);

    void Configure(const ConsentOptions& options) override { options_ = options; }
    void Start(std::function<void(const ConsentReadyStatus&)> onReady,
               std::function<void(const std::string& error)> onError) override;
    void ShowFirstLayer(std::function<void(const ConsentResponse&)> onResponse) override;

    // Returns a copy, which a later answer or reset does not change.
    [[nodiscard]] std::vector<ServiceConsent> GetConsents() const override { return consents_; }
    [[nodiscard]] std::optional<bool> ConsentStatus(const std::string& serviceName) const override;
    // Empty until a start has succeeded.
    [[nodiscard]] std::string CountryCode() const override { return started_ ? settings_.countryCode : std::string(); }
    void Reset() override;

    [[nodiscard]] Settings& settings() noexcept { return settings_; }
    [[nodiscard]] const ConsentOptions& options() const noexcept { return options_; }
    [[nodiscard]] bool answered() const noexcept { return answered_; }
    [[nodiscard]] int firstLayerShows() const noexcept { return firstLayerShows_; }

private:
    void ResetConsents();

    ServicePoster poster_;
    Settings settings_;
    ConsentOptions options_;
    // Filled by the constructor, so the services are listed as denied even before Start.
    std::vector<ServiceConsent> consents_;
    bool started_ = false;
    // Set by any answered layer, DenyAll included; closing the layer unanswered leaves it false.
    bool answered_ = false;
    int firstLayerShows_ = 0;
};

}  // namespace platform
