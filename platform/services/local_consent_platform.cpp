/*
 * Plays a consent platform that answers its own dialog. Start reports the current consents,
 * ShowFirstLayer applies the choice from the settings to every service, and Reset returns to the
 * unanswered state. Callbacks run from steps queued on poster_, and answered_ links the methods:
 * it decides whether a start reports that consent is still to be asked.
 */
#include "platform/services/local_consent_platform.h"

#include "platform/log/log.h"

namespace platform {

LocalConsentPlatform::LocalConsentPlatform(Dispatcher& dispatcher, Settings settings)
    : poster_(dispatcher), settings_(std::move(settings)) {
    ResetConsents();
}

void LocalConsentPlatform::ResetConsents() {
    consents_.clear();
    // Every service starts as denied, with its name filling both text fields.
    for (const std::string& name : settings_.services) consents_.push_back({name, name, false});
}

void LocalConsentPlatform::Start(std::function<void(const ConsentReadyStatus&)> onReady,
                                 std::function<void(const std::string& error)> onError) {
    if (settings_.neverReady) return;
    // Asked once, during the call, so a network that returns while the time-out runs does not
    // rescue this start. The delay is in seconds: 2500 milliseconds become 2.5.
    if (settings_.online && !settings_.online()) {
        // Without a network the platform gives up after its initialisation time-out.
        poster_.PostAfter(options_.initTimeoutMillis / 1000.0, [onError = std::move(onError)] {
            const PlayedFault played(CurrentLog(), "consent start without network");
            if (onError) onError("local consent platform: no network");
        });
        return;
    }
    poster_.Post([this, onReady = std::move(onReady), onError = std::move(onError)] {
        if (settings_.failStart) {
            const PlayedFault played(CurrentLog(), "consent start error");
            if (onError) onError("local consent platform set to fail");
            return;
        }
        // Services named in the settings after construction join here.
        if (consents_.size() != settings_.services.size() && !answered_) ResetConsents();
        started_ = true;
        // The first field is true until a layer has been answered. A start after that reports
        // false together with the choices made.
        const ConsentReadyStatus status{!answered_, settings_.bannerRequiredAtLocation, consents_,
                                        settings_.countryCode, settings_.regionCode};
        if (onReady) onReady(status);
    });
}

void LocalConsentPlatform::ShowFirstLayer(std::function<void(const ConsentResponse&)> onResponse) {
    ++firstLayerShows_;
    poster_.Post([this, onResponse = std::move(onResponse)] {
        if (settings_.closeLayerUnanswered) {
            LogInfo("[consent] first layer closed without an answer");
            // The stored consents and answered_ stay as they were, so the next start still asks.
            // The response carries the configured choice all the same; its answered flag is what
            // tells the two cases apart.
            ConsentResponse closed{settings_.answer, consents_};
            closed.answered = false;
            if (onResponse) onResponse(closed);
            return;
        }
        for (ServiceConsent& c : consents_) {
            switch (settings_.answer) {
                case ConsentChoice::AcceptAll: c.status = true; break;
                case ConsentChoice::DenyAll: c.status = false; break;
                case ConsentChoice::Custom: {
                    const auto it = settings_.customAnswer.find(c.name);
                    // A service missing from the map is denied: with only "Analytics" set to true,
                    // the other services get false.
                    c.status = it != settings_.customAnswer.end() && it->second;
                    break;
                }
            }
        }
        // Set before the callback, so code called from it already sees the answer.
        answered_ = true;
        LogInfo("[consent] first layer answered by the local platform");
        if (onResponse) onResponse(ConsentResponse{settings_.answer, consents_});
    });
}

std::optional<bool> LocalConsentPlatform::ConsentStatus(const std::string& serviceName) const {
    for (const ServiceConsent& c : consents_)
        if (c.name == serviceName) return c.status;
    // An unknown service gives nullopt, which differs from false for a denied one.
    return std::nullopt;
}

void LocalConsentPlatform::Reset() {
    // The started state and the count of shows are kept, so CountryCode still answers after a
    // reset.
    answered_ = false;
    ResetConsents();
}

}  // namespace platform
