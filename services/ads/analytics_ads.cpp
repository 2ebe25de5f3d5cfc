#include <algorithm>

#include "framework/constants/constants.h"
#include "framework/flow/game_manager.h"
#include "framework/log/print.h"
#include "platform/core/world.h"
#include "platform/services/services.h"
#include "services/ads/analytics_manager.h"
#include "services/ads/listen.h"

using services_detail::Listen;

// ---- ad SDK callbacks ----

void AnalyticsManager::AdSdkInitialized() {
    if (sdkReady_) return;
    sdkReady_ = true;
    Print::Log("Ad SDK initialized");
    platform::IAdMediation& ads = world().services().ads();
    platform::Ref<AnalyticsManager> self(this);
    platform::AdEvents& inter = ads.Interstitial();
    platform::AdEvents& rewarded = ads.Rewarded();

    sdkHandlers_.push_back(Listen(inter.loaded, [self](const std::string& unit, const platform::AdInfo&) {
        if (!self || unit != self->InterstitialAdUnitId) return;
        Print::Log("Interstitial loaded");
        self->interstitialRetryAttempt = 0;
    }));
    sdkHandlers_.push_back(
        Listen(inter.loadFailed, [self](const std::string& unit, const platform::AdError& error) {
            if (!self || unit != self->InterstitialAdUnitId) return;
            Print::Log("Interstitial failed to load with error code: " + error.message);
            const int n = self->interstitialRetryAttempt++;
            platform::DelayOptions options;
            options.link = &self->gameObject();
            self->world().Delay(static_cast<float>(1ull << std::min(n + 1, 30)), [self] {
                if (self) self->LoadInterstitial();
            }, options);
        }));
    sdkHandlers_.push_back(Listen(inter.hidden, [self](const std::string& unit, const platform::AdInfo&) {
        if (!self || unit != self->InterstitialAdUnitId) return;
        Print::Log("Interstitial dismissed");
        self->LoadInterstitial();
    }));
    sdkHandlers_.push_back(Listen(
        inter.displayFailed, [self](const std::string& unit, const platform::AdError& error, const platform::AdInfo&) {
            if (!self || unit != self->InterstitialAdUnitId) return;
            Print::Log("Interstitial failed to display with error code: " + error.message);
            self->LoadInterstitial();
        }));
    sdkHandlers_.push_back(Listen(inter.displayed, [self](const std::string& unit, const platform::AdInfo&) {
        if (self && unit == self->InterstitialAdUnitId) self->WatchReport(true, "watched");
    }));
    sdkHandlers_.push_back(Listen(inter.clicked, [self](const std::string& unit, const platform::AdInfo&) {
        if (self && unit == self->InterstitialAdUnitId) self->WatchReport(true, "clicked");
    }));

    sdkHandlers_.push_back(Listen(rewarded.loaded, [self](const std::string& unit, const platform::AdInfo&) {
        if (!self || unit != self->RewardedAdUnitId) return;
        Print::Log("Rewarded loaded");
        self->rewardedRetryAttempt = 0;
        self->_onRewardedLoaded.Raise();
    }));
    sdkHandlers_.push_back(
        Listen(rewarded.loadFailed, [self](const std::string& unit, const platform::AdError&) {
            if (!self || unit != self->RewardedAdUnitId) return;
            const int n = self->rewardedRetryAttempt++;
            platform::DelayOptions options;
            options.link = &self->gameObject();
            self->world().Delay(static_cast<float>(1u << std::min(6, n + 1)), [self] {
                if (self) self->LoadRewardedAd();
            }, options);
        }));
    sdkHandlers_.push_back(Listen(rewarded.hidden, [self](const std::string& unit, const platform::AdInfo&) {
        if (self && unit == self->RewardedAdUnitId) self->LoadRewardedAd();
    }));
    sdkHandlers_.push_back(Listen(
        rewarded.displayFailed, [self](const std::string& unit, const platform::AdError&, const platform::AdInfo&) {
            if (self && unit == self->RewardedAdUnitId) self->LoadRewardedAd();
        }));
    sdkHandlers_.push_back(Listen(rewarded.displayed, [self](const std::string& unit, const platform::AdInfo&) {
        if (self && unit == self->RewardedAdUnitId) self->WatchReport(false, "watched");
    }));
    sdkHandlers_.push_back(Listen(rewarded.clicked, [self](const std::string& unit, const platform::AdInfo&) {
        if (self && unit == self->RewardedAdUnitId) self->WatchReport(false, "clicked");
    }));

    LoadInterstitial();
    lastTimeInterShown = Now();
    LoadRewardedAd();
    lastTimeRewardedShown = Now();
}

void AnalyticsManager::LoadInterstitial() {
    if (!InterstitialAdUnitId.empty()) world().services().ads().LoadInterstitial(InterstitialAdUnitId);
}

void AnalyticsManager::LoadRewardedAd() {
    if (!RewardedAdUnitId.empty()) world().services().ads().LoadRewarded(RewardedAdUnitId);
}

float AnalyticsManager::Now() const { return world().time().time; }

// ---- interstitial ----

void AnalyticsManager::ShowInterAndInvokeCallback(const std::string& placement, Action callback) {
    interCallbackAction = std::move(callback);
    const float now = Now();
    const float di = now - lastTimeInterShown;
    const float dr = now - lastTimeRewardedShown;
    const float c = static_cast<float>(Constants::InterstitialCooldown);
    const int level = Template::Managers::GameManager::currentLevelNumber;
    const bool allowed = di > c && dr > c && level >= Constants::FirstInterstitialLevel;
    if (!allowed) {
        InvokeInterCallBackAndResetIt();
        Print::Log("_intersTimeDiff = " + Print::ToText(di) +
                   " , Constants.InterstitialCooldown = " + Print::ToText(c));
        Print::Log("_rewardsTimeDiff = " + Print::ToText(dr) +
                   " , Constants.InterstitialCooldown = " + Print::ToText(c));
        Print::Log("GameManager.currentLevelNumber = " + Print::ToText(level) +
                   " , Constants.FirstInterstitialLevel = " + Print::ToText(Constants::FirstInterstitialLevel));
        return;
    }
    currentInterPlacement = placement;
    interstitialEventWasSend = false;
    if (!ShowInterstitial()) {
        AdReport("video_ads_available", true, "not_available");
        InvokeInterCallBackAndResetIt();
        return;
    }
    AdReport("video_ads_available", true, "success");
    ClearShowHandlers(true);
    platform::AdEvents& inter = world().services().ads().Interstitial();
    platform::Ref<AnalyticsManager> self(this);
    interShowHandlers_.push_back(Listen(inter.hidden, [self](const std::string& unit, const platform::AdInfo&) {
        if (!self || unit != self->InterstitialAdUnitId) return;
        self->WatchReport(true, "canceled");
        self->ClearShowHandlers(true);
        self->InvokeInterCallBackAndResetIt();
    }));
    interShowHandlers_.push_back(Listen(
        inter.displayFailed, [self](const std::string& unit, const platform::AdError&, const platform::AdInfo&) {
            if (!self || unit != self->InterstitialAdUnitId) return;
            self->WatchReport(true, "failed_to_display");
            self->ClearShowHandlers(true);
            self->InvokeInterCallBackAndResetIt();
        }));
    Template::Managers::GameManager::ResetAdTime();
}

bool AnalyticsManager::ShowInterstitial() {
    platform::IAdMediation& ads = world().services().ads();
    if (InterstitialAdUnitId.empty() || !ads.IsInitialized() || !ads.IsInterstitialReady(InterstitialAdUnitId))
        return false;
    ads.ShowInterstitial(InterstitialAdUnitId, currentInterPlacement);
    AdReport("video_ads_started", true, "start");
    lastTimeInterShown = Now();
    return true;
}

void AnalyticsManager::InvokeInterCallBackAndResetIt() {
    Action callback = std::move(interCallbackAction);
    interCallbackAction = nullptr;
    if (callback) callback();
}

// ---- rewarded ----

void AnalyticsManager::ShowRewardedAndInvokeCallbacks(const std::string& placement, Action reward, Action hid) {
    onRewardRecieved = std::move(reward);
    onRewardHid = std::move(hid);
    currentRewardedPlacement = placement;
    if (!ShowRewarded()) {
        AdReport("video_ads_available", false, "not_available");
        InvokeRewardHid();
        LoadRewardedAd();
        return;
    }
    rewardedEventWasSend = false;
    AdReport("video_ads_available", false, "success");
    ClearShowHandlers(false);
    platform::AdEvents& rewarded = world().services().ads().Rewarded();
    platform::Ref<AnalyticsManager> self(this);
    rewardedShowHandlers_.push_back(Listen(
        rewarded.rewardReceived, [self](const std::string& unit, const platform::AdReward&, const platform::AdInfo&) {
            if (!self || unit != self->RewardedAdUnitId) return;
            self->WatchReport(false, "reward_received");
            Action pay = std::move(self->onRewardRecieved);
            self->onRewardRecieved = nullptr;
            if (pay) pay();
        }));
    const auto closed = [self](const char* result) {
        self->WatchReport(false, result);
        self->ClearShowHandlers(false);
        Template::Managers::GameManager::ResetAdTime();
        self->InvokeRewardHid();
        // The next ad is asked for by the SDK-wide close handler; asking here
        // too would load twice per close.
    };
    rewardedShowHandlers_.push_back(
        Listen(rewarded.hidden, [self, closed](const std::string& unit, const platform::AdInfo&) {
            if (self && unit == self->RewardedAdUnitId) closed("canceled");
        }));
    rewardedShowHandlers_.push_back(Listen(
        rewarded.displayFailed,
        [self, closed](const std::string& unit, const platform::AdError&, const platform::AdInfo&) {
            if (self && unit == self->RewardedAdUnitId) closed("failed_to_display");
        }));
}

bool AnalyticsManager::ShowRewarded() {
    if (!RewardedIsReady()) return false;
    world().services().ads().ShowRewarded(RewardedAdUnitId, currentRewardedPlacement);
    AdReport("video_ads_started", false, "start");
    lastTimeRewardedShown = Now();
    return true;
}

bool AnalyticsManager::RewardedIsReady() const {
    const platform::IAdMediation& ads = world().services().ads();
    return !RewardedAdUnitId.empty() && ads.IsInitialized() && ads.IsRewardedReady(RewardedAdUnitId);
}

void AnalyticsManager::InvokeRewardHid() {
    onRewardRecieved = nullptr;
    Action hid = std::move(onRewardHid);
    onRewardHid = nullptr;
    if (hid) hid();
}

void AnalyticsManager::InvokeOnRewardedHidden() { _onRewardedHidden.Raise(); }

void AnalyticsManager::ResetExtraActions() {
    _onRewardedLoaded.Clear();
    _onRewardedHidden.Clear();
}

void AnalyticsManager::ClearShowHandlers(bool interstitial) {
    auto& list = interstitial ? interShowHandlers_ : rewardedShowHandlers_;
    auto undo = std::move(list);
    list.clear();
    for (auto& u : undo) u();
}

void AnalyticsManager::WatchReport(bool interstitial, const std::string& result) {
    bool& sent = interstitial ? interstitialEventWasSend : rewardedEventWasSend;
    if (sent) return;
    sent = true;
    AdReport("video_ads_watch", interstitial, result);
}

