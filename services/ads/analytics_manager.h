#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/popups/ad_calls.h"
#include "platform/core/component.h"
#include "platform/core/delayed_calls.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/services/analytics_param.h"

namespace platform {
struct AdError;
struct AdInfo;
struct AdReward;
struct StoreProduct;
}  // namespace platform

// The game's one persistent service for the outside world: it starts the ad
// SDK once the consent flow is over, applies the interstitial and rewarded
// rules and sends every analytics report. A second copy removes itself.
// Start-up lives in analytics_manager.cpp, the ad rules in analytics_ads.cpp,
// the reports in analytics_reports.cpp.
class AnalyticsManager : public platform::Component, public Template::AdCalls {
public:
    using Action = Template::AdCalls::Action;

    static inline platform::Ref<AnalyticsManager> Instance;

    // The consent flow holds the interface until it has finished.
    bool lockUI = true;

    // Scene-set: the attribution SDK's debug logging, and whether the service
    // registers as the receiver of conversion data (it handles none).
    bool isDebug = false;
    bool getConversionData = false;
    // The App Store id given to the attribution SDK: set on iOS, empty elsewhere.
    std::string appstoreAppID;
    // The engine's time scale when the service was created.
    float _defaultTimeScale = 1.0f;

    // Settings (real seconds). A reward may arrive just after its ad closed:
    // the closed action waits this long for it. An interstitial that never
    // reports displayed, closed or failed counts as failed after the time-out.
    float rewardAfterCloseGrace = 1.0f;
    float interstitialDisplayTimeout = 10.0f;
    // Real seconds a rewarded ad may take to report displayed before it counts
    // as failed to display: the caller gets its closed action, its holds go.
    float rewardedDisplayTimeout = 10.0f;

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

    // Hooks for the ad buttons; emptied before each next level. Subscribe
    // through AddRewardedHooks so a destroyed subscriber is skipped.
    platform::Event<> _onRewardedLoaded;
    platform::Event<> _onRewardedHidden;

    // Set once the app analytics platform has passed its dependency check.
    // The check's completion may run on another thread and may outlive this
    // component, so it holds the flag itself.
    std::shared_ptr<std::atomic<bool>> _appAnalyticsReady = std::make_shared<std::atomic<bool>>(false);

    // ---- start-up ----
    // Starts the consent flow; AcceptButton runs when it has finished.
    void DisplayGDPR();
    void HandleSdkInitialization();
    // The consent hand-off: unlocks the interface, then StartGameplay.
    void AcceptButton();
    // The social, ad and attribution SDKs start 1 s later in real time.
    void StartGameplay();
    void InitializeAttribution();
    // The social SDK took the screen (false) or gave it back (true).
    void SocialOnHideGame(bool isGameShown);

    // ---- ads ----
    // `callback` runs exactly once: when the ad closes or fails, or at once
    // when the cooldowns, the first-level gate or a missing ad refuse it, or
    // when another interstitial is still showing.
    void ShowInterAndInvokeCallback(const std::string& placement, Action callback) override;
    // `onRewardHid` runs once when the ad closes or fails, or at once without
    // an ad (also while another rewarded ad shows); `onRewardRecieved` only
    // when the ad pays, and always before `onRewardHid`.
    void ShowRewardedAndInvokeCallbacks(const std::string& placement, Action onRewardRecieved,
                                        Action onRewardHid) override;
    [[nodiscard]] bool RewardedIsReady() const override;
    void InvokeOnRewardedHidden() override;
    void ResetExtraActions() override;
    [[nodiscard]] bool IsUILocked() const override { return lockUI; }
    // Adds `refresh` to both hooks; it is skipped once `subscriber` is gone.
    // Returns the two registrations for an early RemoveRewardedHooks.
    std::pair<platform::ListenerId, platform::ListenerId> AddRewardedHooks(platform::Component& subscriber,
                                                                            Action refresh) override;
    std::pair<platform::ListenerId, platform::ListenerId> AddRewardedHooks(platform::Component& subscriber,
                                                                            Action loaded, Action hidden) override;
    void RemoveRewardedHooks(std::pair<platform::ListenerId, platform::ListenerId> ids) override;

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
    void OnOfferPurchasePressed(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                                const std::string& levelType, int coinsCount, const std::string& offerType);
    void OnBonusOfferShow(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                          int coinsCount, bool result, int time, const std::string& levelType,
                          bool bonusLevelOfferEnabled);
    void OnBonusReport(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                       int coinsCount, bool result, int time, const std::string& levelType, bool bonusSkipped);
    void OnInAppPurchased(const platform::StoreProduct& product, const std::string& inappType, int levelNumber,
                          double totalMoneySpent);
    void OnVIPSubPurchased(const platform::StoreProduct& product, const std::string& inappType, int levelNumber,
                           double totalMoneySpent);
    void LobbyGloryRoadReport(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                              const std::string& levelType, int coinsCount, const std::string& rewardType,
                              const std::string& actionType, int buyedUnitsCount, int rewardNumber,
                              int rewardScores);
    void LobbyBattlePassReport(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                               const std::string& levelType, int coinsCount, const std::string& rewardType,
                               const std::string& actionType, int buyedUnitsCount, int rewardNumber,
                               int rewardScores, bool isPassReward, int season);
    void LobbyMissionReport(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                            const std::string& levelType, int coinsCount, const std::string& rewardType,
                            const std::string& actionType, int buyedUnitsCount, int questsDay, bool isSpecial,
                            int questPool, int questInPoolID, bool isRandom);
    void LobbGetMoneyFromChestReport(int levelNumber, const std::string& levelName, int levelCount,
                                     bool levelRandom, const std::string& levelType, int coinsGrabbed,
                                     int playerCoinsCount, int gemsGrabbed, int playerGemsCount);
    void PlayerShootEvent(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                          const std::string& levelType, int playerCoinsCount, int throwCount);
    void OnRegionSelected(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                          const std::string& levelType, int coinsCount, const std::string& regionName);
    void OnRateUsPressed(int stars);
    // Sends the error's message only, cut to kLocErrorLength characters.
    void OnLocFileError(const std::string& message);
    void OnLocFileError(const std::exception& error);
    static constexpr std::size_t kLocErrorLength = 200;

    void ArenaOpenedReport(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                           const std::string& levelType, int coinsCount, int legue, int playerPlace);
    void ArenaEquipChangedReport(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                                 const std::string& levelType, int coinsCount, int legue, int playerPlace,
                                 int battlesCount, const std::string& equipName);
    void ArenaLegueMoveReport(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                              const std::string& levelType, int coinsCount, int legue, int playerPlace,
                              int oldLegue, bool isUpgrade);
    void ArenaWinstreakChestOpenedReport(int levelNumber, const std::string& levelName, int levelCount,
                                         bool levelRandom, const std::string& levelType, int coinsCount, int legue,
                                         int playerPlace, int winStreak);
    void ArenaChangeNameReport(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                               const std::string& levelType, int coinsCount, const std::string& playerName);
    void ArenaStartReport(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                          const std::string& levelType, int coinsCount, int legue, int playerPlace,
                          int arenaMatches);
    void ArenaEndReport(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                        const std::string& levelType, int coinsCount, int legue, int playerPlace, int arenaMatches,
                        bool result);

    // Ad revenue of a shown ad, to the app analytics and the attribution SDK.
    void ImpressionDataReadyEvent(const std::string& adUnitId, const platform::AdInfo* adInfo);

    // The attribution SDK's number of the mediation network named `network`
    // (1 to 11), 12 when none matches.
    [[nodiscard]] static int MediationNetworkNumber(const std::string& network);
    // Shortest decimal text with a point that reads back as `value`.
    [[nodiscard]] static std::string DecimalText(double value);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AddLevelPropertiesToEvent(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                                   const std::string& levelType, int coinsCount);
    void LobbyActionReport(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                           const std::string& levelType, int coinsCount, const std::string& rewardType,
                           const std::string& actionType, int buyedUnitsCount);
    void LobbyWindowReport(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                           const std::string& levelType, int coinsCount, const std::string& rewardType,
                           const std::string& actionType, int buyedUnitsCount, int rewardNumber, int rewardScores);
    void OnPurchaseInternal(const platform::StoreProduct& product, const std::string& inappType, int levelNumber,
                            double totalMoneySpent, bool sendAttribution);
    void Send(const std::string& name, bool flush);
    void AdReport(const std::string& event, bool interstitial, const std::string& result);
    void AdReport(const std::string& event, bool interstitial, const std::string& placement,
                  const std::string& result);
    void SendMilestones(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                        const std::string& levelType, bool result, int time);
    void CheckAppAnalytics();
    void StartSocial();

    void AdSdkInitialized();
    void LoadInterstitial();
    void LoadRewardedAd();
    void RetryLoad(bool interstitial);
    [[nodiscard]] bool ShowInterstitial();
    [[nodiscard]] bool ShowRewarded();
    void InvokeInterCallBackAndResetIt();
    void InvokeRewardHid();
    void EndInterstitialShow(const char* result);
    void RewardedClosed();
    void FinishRewardedShow();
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
    platform::DelayHandle interDisplayTimeout_;
    platform::DelayHandle rewardGrace_;
    platform::DelayHandle rewardedDisplayTimeout_;
    bool interShowing_ = false;
    bool rewardedShowing_ = false;
    bool rewardedClosed_ = false;
    bool interRetryWaiting_ = false;
    bool rewardedRetryWaiting_ = false;
    bool gameHidden_ = false;
    float timeScaleBeforeHide_ = 1.0f;
    bool live_ = false;
    bool sdkStarted_ = false;
    bool sdkReady_ = false;
};
