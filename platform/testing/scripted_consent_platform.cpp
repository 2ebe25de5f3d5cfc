/*
 * Keeps the callbacks of a request until the test answers it. The answer is posted through
 * poster_, and the posted task, not the Deliver call, changes the state and takes the callback, so
 * a request made before the drain still gets it. Ready and error answer the same Start: whichever
 * task runs first uses up both callbacks.
 */
#include "platform/testing/scripted_consent_platform.h"

namespace platform {

void ScriptedConsentPlatform::Start(std::function<void(const ConsentReadyStatus&)> onReady,
                                    std::function<void(const std::string& error)> onError) {
    calls_.push_back("Start");
    onReady_ = std::move(onReady);
    onError_ = std::move(onError);
}

void ScriptedConsentPlatform::ShowFirstLayer(std::function<void(const ConsentResponse&)> onResponse) {
    calls_.push_back("ShowFirstLayer");
    ++firstLayerShows_;
    onResponse_ = std::move(onResponse);
}

std::optional<bool> ScriptedConsentPlatform::ConsentStatus(const std::string& serviceName) const {
    for (const ServiceConsent& c : consents_)
        if (c.name == serviceName) return c.status;
    return std::nullopt;
}

void ScriptedConsentPlatform::Reset() {
    calls_.push_back("Reset");
    // Entries stay in the list, so a known service then reports false, not nullopt.
    for (ServiceConsent& c : consents_) c.status = false;
}

void ScriptedConsentPlatform::DeliverReady(ConsentReadyStatus status) {
    poster_.Post([this, status = std::move(status)] {
        consents_ = status.consents;
        countryCode_ = status.countryCode;
        // Emptied before the call, so that a callback which calls Start again keeps its new
        // callbacks.
        auto ready = std::move(onReady_);
        onReady_ = nullptr;
        onError_ = nullptr;
        if (ready) ready(status);
    });
}

void ScriptedConsentPlatform::DeliverError(std::string error) {
    poster_.Post([this, error = std::move(error)] {
        auto fail = std::move(onError_);
        onReady_ = nullptr;
        onError_ = nullptr;
        if (fail) fail(error);
    });
}

void ScriptedConsentPlatform::DeliverResponse(ConsentResponse response) {
    poster_.Post([this, response = std::move(response)] {
        consents_ = response.consents;
        auto respond = std::move(onResponse_);
        onResponse_ = nullptr;
        if (respond) respond(response);
    });
}

}  // namespace platform
