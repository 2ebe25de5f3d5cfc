#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/services/i_ad_mediation.h"
#include "platform/services/service_poster.h"

namespace platform {

// Ads without a network: loads succeed after a short real-time delay and a
// shown ad "plays" for a while before it closes, so every ad path of the game
// runs headless. Failures can be switched on to exercise the retry paths.
class LocalAdMediation final : public IAdMediation {
public:
    struct Settings {
        double initDelay = 0.0;             // real seconds
        double loadDelay = 0.5;
        double rewardedPlayTime = 3.0;
        double interstitialPlayTime = 1.0;
        bool failLoads = false;
        bool loadsNeverAnswer = false;      // a load stays pending for ever
        bool showsNeverAnswer = false;      // a shown ad reports nothing more
        std::function<bool()> online;       // the device's reachability; unset: always
        bool failDisplay = false;
        bool grantReward = true;            // false: the player "skips" the ad
        bool rewardBeforeClose = true;
        std::string network = "Local";
        double revenue = 0.001;
        AdReward reward{"reward", 1};
        std::string countryCode = "US";
    };

    explicit LocalAdMediation(Dispatcher& dispatcher) : LocalAdMediation(dispatcher, Settings{}) {}
    LocalAdMediation(Dispatcher& dispatcher, Settings settings);

    void Initialize(std::string_view sdkKey) override;
    [[nodiscard]] bool IsInitialized() const override { return sdkReady_; }

    void Load(AdFormat format, const std::string& adUnit) override;
    void Show(AdFormat format, const std::string& adUnit, const std::string& placement = {}) override;
    [[nodiscard]] bool IsReady(AdFormat format, const std::string& adUnit) const override;

    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    [[nodiscard]] bool HasUserConsent() const override { return consent_; }
    void SetIsAgeRestrictedUser(bool restricted) override { ageRestricted_ = restricted; }
    [[nodiscard]] bool IsAgeRestrictedUser() const override { return ageRestricted_; }
    void SetDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
    [[nodiscard]] bool IsDoNotSell() const override { return doNotSell_; }

    void GiveUp(AdFormat format, const std::string& adUnit) override;
    void ShowMediationDebugger() override;
    [[nodiscard]] std::string CountryCode() const override {
        return sdkReady_ ? settings_.countryCode : std::string();
    }

    [[nodiscard]] Settings& settings() noexcept { return settings_; }
    [[nodiscard]] int debuggerShows() const noexcept { return debuggerShows_; }

private:
    enum class UnitState { Empty, Loading, Ready, Showing };
    using Key = std::pair<AdFormat, std::string>;

    [[nodiscard]] UnitState StateOf(AdFormat format, const std::string& adUnit) const;
    [[nodiscard]] AdInfo InfoFor(AdFormat format, const std::string& adUnit,
                                 const std::string& placement) const;
    [[nodiscard]] bool AnyShowing() const;
    void Close(AdFormat format, const std::string& adUnit, const AdInfo& info);

    ServicePoster poster_;
    Settings settings_;
    bool initializing_ = false;
    bool sdkReady_ = false;
    bool consent_ = false;
    bool ageRestricted_ = false;
    bool doNotSell_ = false;
    int debuggerShows_ = 0;
    std::map<Key, UnitState> units_;
};

}  // namespace platform
