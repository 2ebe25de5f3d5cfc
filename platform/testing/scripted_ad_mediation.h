#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/i_ad_mediation.h"
#include "platform/services/service_poster.h"

namespace platform {

// Test double: records every call and raises nothing by itself. A test
// delivers each notification when and in the order it wants; deliveries run
// at the next dispatcher drain, as a real SDK's results would.
class ScriptedAdMediation final : public IAdMediation {
public:
    struct ShowCall {
        AdFormat format;
        std::string adUnit;
        std::string placement;
    };

    explicit ScriptedAdMediation(Dispatcher& dispatcher) : poster_(dispatcher) {}

    void Initialize(std::string_view sdkKey) override;
    [[nodiscard]] bool IsInitialized() const override { return sdkReady_; }
    void Load(AdFormat format, const std::string& adUnit) override;
    void Show(AdFormat format, const std::string& adUnit, const std::string& placement = {}) override;
    [[nodiscard]] bool IsReady(AdFormat format, const std::string& adUnit) const override;

    void SetHasUserConsent(bool consent) override;
    [[nodiscard]] bool HasUserConsent() const override { return consent_; }
    void SetIsAgeRestrictedUser(bool restricted) override;
    [[nodiscard]] bool IsAgeRestrictedUser() const override { return ageRestricted_; }
    void SetDoNotSell(bool doNotSell) override;
    [[nodiscard]] bool IsDoNotSell() const override { return doNotSell_; }
    void ShowMediationDebugger() override;
    [[nodiscard]] std::string CountryCode() const override { return countryCode_; }

    // --- deliveries (run at the next drain) ---
    void DeliverInitialized(std::string countryCode = "US");
    void DeliverLoaded(AdFormat format, const std::string& adUnit);
    void DeliverLoadFailed(AdFormat format, const std::string& adUnit, AdError error = {AdError::kNoFill, "No fill"});
    void DeliverDisplayed(AdFormat format, const std::string& adUnit);
    void DeliverDisplayFailed(AdFormat format, const std::string& adUnit,
                              AdError error = {AdError::kDisplayFailed, "Display failed"});
    void DeliverClicked(AdFormat format, const std::string& adUnit);
    void DeliverHidden(AdFormat format, const std::string& adUnit);
    void DeliverReward(const std::string& adUnit, AdReward reward = {"reward", 1});
    void DeliverRevenue(AdFormat format, const std::string& adUnit, double revenue, std::string network = "Scripted");
    // Immediate, for a test that starts with an ad already loaded (or none).
    void SetReady(AdFormat format, const std::string& adUnit, bool ready);

    // --- what was asked ---
    // One line per call, e.g. "Initialize", "Load(Rewarded,unit)",
    // "Show(Interstitial,unit,SHOW_TIME_AD)", "SetHasUserConsent(true)".
    [[nodiscard]] const std::vector<std::string>& calls() const noexcept { return calls_; }
    [[nodiscard]] const std::string& sdkKey() const noexcept { return sdkKey_; }
    [[nodiscard]] int LoadCount(AdFormat format, const std::string& adUnit) const;
    [[nodiscard]] const std::vector<ShowCall>& shows() const noexcept { return shows_; }
    [[nodiscard]] int debuggerShows() const noexcept { return debuggerShows_; }
    void ClearCalls() {
        calls_.clear();
        shows_.clear();
        loads_.clear();
    }

private:
    using Key = std::pair<AdFormat, std::string>;
    [[nodiscard]] AdInfo InfoFor(AdFormat format, const std::string& adUnit) const;

    ServicePoster poster_;
    std::vector<std::string> calls_;
    std::vector<ShowCall> shows_;
    std::map<Key, int> loads_;
    std::map<Key, bool> ready_;
    std::map<Key, std::string> placements_;  // of the last show, for the ad info
    std::string sdkKey_;
    std::string countryCode_;
    bool sdkReady_ = false;
    bool consent_ = false;
    bool ageRestricted_ = false;
    bool doNotSell_ = false;
    int debuggerShows_ = 0;
};

}  // namespace platform
