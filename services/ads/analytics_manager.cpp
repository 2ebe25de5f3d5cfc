#include "services/ads/analytics_manager.h"

#include <algorithm>
#include <array>

#include "framework/config/game_data_object.h"
#include "framework/constants/constants.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/io/device.h"
#include "platform/services/services.h"
#include "services/consent/user_consent_manager.h"
#include "services/remote/remote_config.h"

KELDRATH_STATIC_RESET(AnalyticsManager) { AnalyticsManager::Instance = nullptr; }

namespace {

constexpr std::array<int, 11> kUaLevels{2, 5, 11, 23, 52, 88, 140, 206, 333, 557, 850};
constexpr std::array<int, 15> kAchievedLevels{3, 5, 8, 11, 15, 20, 28, 37, 42, 53, 72, 100, 127, 194, 293};

Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

}  // namespace

// ---- creation and start-up ----

void AnalyticsManager::Awake() {
    if (Instance && Instance.get() != this) {
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
    live_ = true;
    transform().SetParent(nullptr);
    world().DontDestroyOnLoad(gameObject());
    RemoteConfig::InstallIntoConstants();
}

void AnalyticsManager::Start() {
    if (!live_) return;
    const platform::Device& device = world().device();
    const platform::ServiceKeys& keys = world().services().keys();
    if (device.IsIOS()) {
        InterstitialAdUnitId = keys.interstitialAdUnitIos;
        RewardedAdUnitId = keys.rewardedAdUnitIos;
    } else {
        // Android, and the desktop build used for development.
        InterstitialAdUnitId = keys.interstitialAdUnitAndroid;
        RewardedAdUnitId = keys.rewardedAdUnitAndroid;
    }

    platform::Ref<AnalyticsManager> self(this);
    UCM::UserConsentManager::Instance().StartFlow([self] {
        if (self) self->AcceptButton();
    });

    world().services().analytics().CheckDependencies([](platform::DependencyStatus status) {
        platform::World* w = platform::World::TryCurrent();
        if (!w) return;
        if (status == platform::DependencyStatus::Available)
            w->services().analytics().SetCollectionEnabled(true);
        else
            Print::LogError("Could not resolve all analytics dependencies: " +
                            std::to_string(static_cast<int>(status)));
    });
}

void AnalyticsManager::OnDestroy() {
    if (!live_) return;
    for (auto* list : {&sdkHandlers_, &interShowHandlers_, &rewardedShowHandlers_}) {
        for (auto& undo : *list) undo();
        list->clear();
    }
}

void AnalyticsManager::AcceptButton() {
    if (auto* saves = Saves()) (void)saves->SetPref(Prefs::PrivacyIS, PrefValue(true));
    platform::IAdMediation& ads = world().services().ads();
    ads.SetHasUserConsent(UCM::UserConsentManager::Instance().GdprConsent());
    ads.SetIsAgeRestrictedUser(false);
    Print::Log("AnalyticsManager: consent passed to the ad SDK");
    lockUI = false;
    if (auto* ui = Template::Managers::UIManager::Instance.get()) ui->DisableLocker();
    StartGameplay();
}

void AnalyticsManager::StartGameplay() {
    platform::Ref<AnalyticsManager> self(this);
    platform::DelayOptions options;
    options.realTime = true;
    options.link = &gameObject();
    world().Delay(
        1.0f,
        [self] {
            if (!self || self->sdkStarted_) return;
            self->sdkStarted_ = true;
            platform::Services& services = self->world().services();
            platform::IAdMediation& ads = services.ads();
            const platform::ListenerId id = ads.OnInitialized().Add([self] {
                if (self) self->AdSdkInitialized();
            });
            self->sdkHandlers_.push_back([&ads, id] { ads.OnInitialized().Remove(id); });
            ads.Initialize(services.keys().adSdkKey);
            services.attribution().Start(services.keys().attributionDevKey, services.keys().appId);
            if (ads.IsInitialized()) self->AdSdkInitialized();
        },
        options);
}

// ---- ad SDK callbacks ----

namespace {

template <class E, class F>
std::function<void()> Listen(E& event, F&& fn) {
    const platform::ListenerId id = event.Add(std::forward<F>(fn));
    return [&event, id] { event.Remove(id); };
}

}  // namespace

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

// ---- reports ----

void AnalyticsManager::AddLevelPropertiesToEvent(int levelNumber, const std::string& levelName, int levelCount,
                                                 bool levelRandom, const std::string& levelType, int coinsCount) {
    eventParameters.emplace_back("level_number", levelNumber);
    eventParameters.emplace_back("level_name", levelName);
    eventParameters.emplace_back("level_count", levelCount);
    eventParameters.emplace_back("level_random", levelRandom);
    eventParameters.emplace_back("level_type", levelType);
    eventParameters.emplace_back("level_coinsCount", coinsCount);
}

void AnalyticsManager::Send(const std::string& name, bool flush) {
    platform::IAnalytics& analytics = world().services().analytics();
    analytics.LogEvent(name, eventParameters);
    if (flush) analytics.Flush();
    eventParameters.clear();
}

void AnalyticsManager::AdReport(const std::string& event, bool interstitial, const std::string& result) {
    eventParameters.clear();
    eventParameters.emplace_back("ad_type", interstitial ? "interstitial" : "rewarded");
    eventParameters.emplace_back("placement", interstitial ? currentInterPlacement : currentRewardedPlacement);
    eventParameters.emplace_back("result", result);
    eventParameters.emplace_back("connection", world().device().IsOnline());
    Send(event, false);
}

void AnalyticsManager::OnLevelStart(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                                    const std::string& levelType, int coinsCount, const std::string& levelPattern) {
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount);
    eventParameters.emplace_back("level_pattern", levelPattern);
    Send("level_start", true);
}

void AnalyticsManager::OnLevelLobbyStartReport(int levelNumber, const std::string& levelName, int levelCount,
                                               bool levelRandom, const std::string& levelType, int coinsCount,
                                               const std::string& levelPattern) {
    OnLevelStart(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount, levelPattern);
}

void AnalyticsManager::OnLevelMergeStartReport(int levelNumber, const std::string& levelName, int levelCount,
                                               bool levelRandom, const std::string& levelType, int coinsCount,
                                               const std::string& levelPattern) {
    OnLevelStart(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount, levelPattern);
}

void AnalyticsManager::OnLevelFinish(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                                     bool result, int time, const std::string& levelType, float difficultValue,
                                     float dynamicDifficultFine, int coinsCount, bool /*bonusLevelShow*/,
                                     int magicUseCount, int shotsCount, const std::string& levelPattern) {
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount);
    eventParameters.emplace_back("level_pattern", levelPattern);
    eventParameters.emplace_back("result", result ? "win" : "lose");
    eventParameters.emplace_back("time", time);
    eventParameters.emplace_back("difficult", difficultValue);
    eventParameters.emplace_back("difficult_start_fine", dynamicDifficultFine);
    eventParameters.emplace_back("magic_use_count", magicUseCount);
    eventParameters.emplace_back("shots_count", shotsCount);
    Send("level_finish", true);
    SendMilestones(levelNumber, levelName, levelCount, levelRandom, levelType, result, time);
}

void AnalyticsManager::SendMilestones(int levelNumber, const std::string& levelName, int levelCount,
                                      bool levelRandom, const std::string& levelType, bool result, int time) {
    const bool ua = std::find(kUaLevels.begin(), kUaLevels.end(), levelNumber) != kUaLevels.end();
    const bool achieved = std::find(kAchievedLevels.begin(), kAchievedLevels.end(), levelNumber) != kAchievedLevels.end();
    if (!ua && !achieved) return;
    const platform::AttributionParams params{
        {"level_number", std::to_string(levelNumber)}, {"level_name", levelName},
        {"level_count", std::to_string(levelCount)},   {"level_random", levelRandom ? "True" : "False"},
        {"level_type", levelType},                     {"result", result ? "win" : "lose"},
        {"time", std::to_string(time)}};
    platform::IAttribution& attribution = world().services().attribution();
    if (ua) attribution.LogEvent("af_special_ua_level_finish", params);
    if (achieved) attribution.LogEvent("level_" + std::to_string(levelNumber) + "_achieved", params);
}

void AnalyticsManager::OnBonusReport(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                                     int coinsCount, bool result, int time, const std::string& levelType,
                                     bool bonusSkipped) {
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount);
    eventParameters.emplace_back("result", result ? "win" : "lose");
    eventParameters.emplace_back("time", time);
    eventParameters.emplace_back("bonus_level_skipped", bonusSkipped);
    Send("on_bonus_level_result", false);
}

void AnalyticsManager::PlayerShootEvent(int levelNumber, const std::string& levelName, int levelCount,
                                        bool levelRandom, const std::string& levelType, int playerCoinsCount,
                                        int throwCount) {
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, playerCoinsCount);
    eventParameters.emplace_back("throw_count", throwCount);
    Send("arrows_thrown", false);
}

void AnalyticsManager::OnRateUsPressed(int stars) {
    eventParameters.clear();
    eventParameters.emplace_back("levels_completed", Template::Managers::GameManager::currentLevelNumber);
    eventParameters.emplace_back("stars", stars);
    Send("rate_us_pressed", false);
}

void AnalyticsManager::OnLocFileError(const std::string& exception) {
    eventParameters.clear();
    eventParameters.emplace_back("exception", exception);
    Send("web_loc_file_error", false);
}
