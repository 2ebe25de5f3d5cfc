#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/services/analytics_param.h"

namespace platform {
struct AdError;
struct AdInfo;
struct AdReward;
}  // namespace platform

// The game's one persistent service for the outside world: it starts the ad
// SDK once the consent flow is over, applies the interstitial and rewarded
// rules and sends every analytics report. A second copy removes itself.
// Start-up lives in analytics_manager.cpp, the ad rules in analytics_ads.cpp,
// the reports in analytics_reports.cpp.
class AnalyticsManager : public platform::Component {
public:
    using Action = std::function<void()>;

    static inline platform::Ref<AnalyticsManager> Instance;

    // The consent flow holds the interface until it has finished.
    bool lockUI = true;

    // Ad state.
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    bool interstitialEventWasSend = false;
    bool rewardedEventWasSend = false;
    std::string currentInterPlacement;
    std::string currentRewardedPlacement;
    float lastTimeInterShown = 0;
    float lastTimeRewardedShown = 0;

    // Hooks for the ad buttons; emptied before each next level.
    platform::Event<> _onRewardedLoaded;
    platform::Event<> _onRewardedHidden;

    // ---- start-up ----
    void AcceptButton();
    void StartGameplay();

    // ---- ads ----
    // `callback` runs exactly once: when the ad closes or fails, or at once
    // when the cooldowns, the first-level gate or a missing ad refuse it.
    void ShowInterAndInvokeCallback(const std::string& placement, Action callback);
    // `onRewardHid` runs when the ad closes or fails, or at once without an
    // ad; `onRewardRecieved` only when the ad pays.
    void ShowRewardedAndInvokeCallbacks(const std::string& placement, Action onRewardRecieved, Action onRewardHid);
    [[nodiscard]] bool RewardedIsReady() const;
    void InvokeOnRewardedHidden();
    void ResetExtraActions();

    // ---- reports ----
    void OnLevelStart(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                      const std::string& levelType, int coinsCount, const std::string& levelPattern);
    void OnLevelLobbyStartReport(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                                 const std::string& levelType, int coinsCount, const std::string& levelPattern);
    void OnLevelMergeStartReport(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                                 const std::string& levelType, int coinsCount, const std::string& levelPattern);
    void OnLevelFinish(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom, bool result,
                       int time, const std::string& levelType, float difficultValue, float dynamicDifficultFine,
                       int coinsCount, bool bonusLevelShow, int magicUseCount, int shotsCount,
                       const std::string& levelPattern);
    void OnBonusReport(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                       int coinsCount, bool result, int time, const std::string& levelType, bool bonusSkipped);
    void PlayerShootEvent(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                          const std::string& levelType, int playerCoinsCount, int throwCount);
    void OnRateUsPressed(int stars);
    void OnLocFileError(const std::string& exception);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AddLevelPropertiesToEvent(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                                   const std::string& levelType, int coinsCount);
    void Send(const std::string& name, bool flush);
    void AdReport(const std::string& event, bool interstitial, const std::string& result);
    void SendMilestones(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                        const std::string& levelType, bool result, int time);

    void AdSdkInitialized();
    void LoadInterstitial();
    void LoadRewardedAd();
    [[nodiscard]] bool ShowInterstitial();
    [[nodiscard]] bool ShowRewarded();
    void InvokeInterCallBackAndResetIt();
    void InvokeRewardHid();
    void WatchReport(bool interstitial, const std::string& result);
    void ClearShowHandlers(bool interstitial);
    [[nodiscard]] float Now() const;

    std::vector<platform::AnalyticsParam> eventParameters;
    Action interCallbackAction;
    Action onRewardRecieved;
    Action onRewardHid;
    // Each undoes one listener registration on the ad SDK.
    std::vector<std::function<void()>> interShowHandlers_;
    std::vector<std::function<void()>> rewardedShowHandlers_;
    std::vector<std::function<void()>> sdkHandlers_;
    bool live_ = false;
    bool sdkStarted_ = false;
    bool sdkReady_ = false;
};
