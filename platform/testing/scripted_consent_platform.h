/*
 * Lets a test play the consent service: requests are logged and answers are posted through
 * poster_. The getters read consents_ and countryCode_, which a delivery changes when its task
 * runs, so drain the dispatcher before checking them. Reset is different and clears the consents
 * at once.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/i_consent_platform.h"
#include "platform/services/service_poster.h"

namespace platform {

// Test double: start and the first layer wait for the test's deliveries.
class ScriptedConsentPlatform final : public IConsentPlatform {
public:
    explicit ScriptedConsentPlatform(Dispatcher& dispatcher) : poster_(dispatcher) {}

    void Configure(const ConsentOptions& options) override {
        options_ = options;
        calls_.push_back("Configure");
    }
    void Start(std::function<void(const ConsentReadyStatus&)> onReady,
               std::function<void(const std::string& error)> onError) override;
    void ShowFirstLayer(std::function<void(const ConsentResponse&)> onResponse) override;

    [[nodiscard]] std::vector<ServiceConsent> GetConsents() const override { return consents_; }
    [[nodiscard]] std::optional<bool> ConsentStatus(const std::string& serviceName) const override;
    [[nodiscard]] std::string CountryCode() const override { return countryCode_; }
    void Reset() override;

    // Deliveries run at the next drain. The ready status's consents and
    // country become the platform's; a response's consents replace them.
    void DeliverReady(ConsentReadyStatus status);
    // Ends the waiting Start without touching the consents or the country.
    void DeliverError(std::string error);
    void DeliverResponse(ConsentResponse response);

    [[nodiscard]] const std::vector<std::string>& calls() const noexcept { return calls_; }
    [[nodiscard]] const ConsentOptions& options() const noexcept { return options_; }
    // True from ShowFirstLayer until the response task runs, so still true between DeliverResponse
    // and the drain. An empty callback reads as not showing, though firstLayerShows counts it.
    [[nodiscard]] bool firstLayerShowing() const noexcept { return static_cast<bool>(onResponse_); }
    [[nodiscard]] int firstLayerShows() const noexcept { return firstLayerShows_; }

private:
    ServicePoster poster_;
    ConsentOptions options_;
    std::function<void(const ConsentReadyStatus&)> onReady_;
    std::function<void(const std::string&)> onError_;
    // Doubles as the showing flag, so it must be emptied once answered.
    std::function<void(const ConsentResponse&)> onResponse_;
    std::vector<ServiceConsent> consents_;
    std::vector<std::string> calls_;
    std::string countryCode_;
    int firstLayerShows_ = 0;
};

}  // namespace platform
