#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/services/ad_events.h"
#include "platform/services/ad_format.h"

namespace platform {

// The ad mediation SDK as the game sees it. Every notification is raised on
// the main thread (through the dispatcher), never inside the call that caused
// it, so a caller may register its handlers after asking.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // The key is a build secret: implementations never log it.
    virtual void Initialize(std::string_view sdkKey) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;

    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    virtual void Show(AdFormat format, const std::string& adUnit, const std::string& placement = {}) = 0;
    [[nodiscard]] virtual bool IsReady(AdFormat format, const std::string& adUnit) const = 0;

    virtual void SetHasUserConsent(bool consent) = 0;
    [[nodiscard]] virtual bool HasUserConsent() const = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    [[nodiscard]] virtual bool IsAgeRestrictedUser() const = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    [[nodiscard]] virtual bool IsDoNotSell() const = 0;

    // The game stopped waiting for a show that never answered. An SDK without
    // such a call ignores it; the local stand-in stops "showing" the ad.
    virtual void GiveUp(AdFormat /*format*/, const std::string& /*adUnit*/) {}

    virtual void ShowMediationDebugger() = 0;
    // The user's country as the SDK learned it at initialisation ("" before).
    [[nodiscard]] virtual std::string CountryCode() const = 0;

    void LoadInterstitial(const std::string& adUnit) { Load(AdFormat::Interstitial, adUnit); }
    void ShowInterstitial(const std::string& adUnit, const std::string& placement = {}) {
        Show(AdFormat::Interstitial, adUnit, placement);
    }
    [[nodiscard]] bool IsInterstitialReady(const std::string& adUnit) const {
        return IsReady(AdFormat::Interstitial, adUnit);
    }
    void LoadRewarded(const std::string& adUnit) { Load(AdFormat::Rewarded, adUnit); }
    void ShowRewarded(const std::string& adUnit, const std::string& placement = {}) {
        Show(AdFormat::Rewarded, adUnit, placement);
    }
    [[nodiscard]] bool IsRewardedReady(const std::string& adUnit) const {
        return IsReady(AdFormat::Rewarded, adUnit);
    }

    [[nodiscard]] Event<>& OnInitialized() noexcept { return initialized_; }
    [[nodiscard]] AdEvents& Events(AdFormat format) noexcept {
        return format == AdFormat::Interstitial ? interstitial_ : rewarded_;
    }
    [[nodiscard]] AdEvents& Interstitial() noexcept { return interstitial_; }
    [[nodiscard]] AdEvents& Rewarded() noexcept { return rewarded_; }

protected:
    Event<> initialized_;
    AdEvents interstitial_;
    AdEvents rewarded_;
};

}  // namespace platform
