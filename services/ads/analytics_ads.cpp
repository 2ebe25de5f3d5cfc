/*
 * Keeps one interstitial and one rewarded ad loaded, shows them on request and hands control back
 * to the caller when the ad ends or cannot be shown. AdSdkInitialized registers the lasting
 * listeners that reload, retry and report; a show adds its own short-lived listeners and a
 * timeout, and drops them at its end. The caller's actions wait in members meanwhile, guarded by
 * interShowing_ and rewardedShowing_, so one show of a kind runs at a time. The unit ids must be
 * set before the SDK is ready, as loads, shows and event filters read them.
 */
#include <algorithm>

#include "framework/constants/constants.h"
#include "framework/flow/game_manager.h"
#include "framework/log/print.h"
#include "platform/core/world.h"
#include "platform/services/services.h"
#include "services/ads/analytics_manager.h"
#include "services/ads/listen.h"

using services_detail::Listen;

// ---- ad SDK callbacks, registered once ----

void AnalyticsManager::AdSdkInitialized() {
    // StartGameplay can reach this twice, through the OnInitialized listener and by its direct
    // call when the SDK is already up. Without the flag the handlers would be registered double
    // and one close would ask for two loads.
    if (sdkReady_) return;
    sdkReady_ = true;
    Print::Log("Ad SDK initialized");
    platform::IAdMediation& ads = platform::ServicesOf(world()).ads();
    platform::Ref<AnalyticsManager> self(this);
    platform::AdEvents& inter = ads.Interstitial();
    platform::AdEvents& rewarded = ads.Rewarded();

    // The handlers hold a Ref and test it before use, since an event can arrive after the manager
    // is gone. The unit id is compared when the event fires, so events of other ad units are
    // ignored.
    sdkHandlers_.push_back(Listen(inter.loaded, [self](const std::string& unit, const platform::AdInfo&) {
        if (!self || unit != self->InterstitialAdUnitId) return;
        Print::Log("Interstitial loaded");
        // Back to zero, so the next failure waits 2 s again instead of carrying on from the
        // earlier run of failures.
        self->interstitialRetryAttempt = 0;
    }));
    sdkHandlers_.push_back(
        Listen(inter.loadFailed, [self](const std::string& unit, const platform::AdError& error) {
            if (!self || unit != self->InterstitialAdUnitId) return;
            Print::Log("Interstitial failed to load with error code: " + error.message);
            self->RetryLoad(true);
        }));
    // The listeners registered here outlive single shows and own the reload; those added per show
    // only report and end that show. If both did the reload, one close would load twice.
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
    // One result goes out per show, so once the display is reported as watched, a later click or
    // close adds nothing.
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
        // Runs the loaded hooks added through AddRewardedHooks; interstitials have no such hooks.
        self->_onRewardedLoaded.Raise();
    }));
    sdkHandlers_.push_back(
        Listen(rewarded.loadFailed, [self](const std::string& unit, const platform::AdError&) {
            if (self && unit == self->RewardedAdUnitId) self->RetryLoad(false);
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
    // Both clocks start now although nothing has been shown, so the first interstitial waits a
    // full cooldown after the SDK came up.
    lastTimeInterShown = Now();
    LoadRewardedAd();
    lastTimeRewardedShown = Now();
}

// With no unit id no request is made, so there is no failure that could start a chain of retries.
void AnalyticsManager::LoadInterstitial() {
    if (!InterstitialAdUnitId.empty()) platform::ServicesOf(world()).ads().LoadInterstitial(InterstitialAdUnitId);
}

void AnalyticsManager::LoadRewardedAd() {
    if (!RewardedAdUnitId.empty()) platform::ServicesOf(world()).ads().LoadRewarded(RewardedAdUnitId);
}

// Schedules another load after a failed one. Interstitial and rewarded ads keep separate counts
// and waiting flags, so trouble with one kind does not slow the other.
void AnalyticsManager::RetryLoad(bool interstitial) {
    bool& waiting = interstitial ? interRetryWaiting_ : rewardedRetryWaiting_;
    // A second failure reported while a retry waits (a load asked by a close
    // meanwhile) must not start a second chain of retries.
    if (waiting) return;
    int& attempt = interstitial ? interstitialRetryAttempt : rewardedRetryAttempt;
    // n is the count before this failure: the first has n = 0 and waits 1 << 1 = 2 s, the sixth
    // has n = 5 and waits 1 << 6 = 64 s. The cap also keeps the shift in range however long the
    // failures go on.
    const int n = attempt++;
    // 2, 4, 8, 16, 32 s, then 64 s for every further failure.
    const int delay = 1 << std::min(6, n + 1);
    // A warning, so a run without ads shows its retry schedule in the log.
    if (interstitial)
        Print::LogWarning("Interstitial load retry " + std::to_string(n + 1) + " in " + std::to_string(delay) + " s");
    waiting = true;
    platform::Ref<AnalyticsManager> self(this);
    platform::DelayOptions options;
    options.link = &gameObject();
    world().Delay(
        static_cast<float>(delay),
        [self, interstitial] {
            // The waiting flag drops before the load is asked. A load that fails at once calls
            // RetryLoad again, which would return early with the flag still up and end the
            // retries.
            if (!self) return;
            (interstitial ? self->interRetryWaiting_ : self->rewardedRetryWaiting_) = false;
            if (interstitial)
                self->LoadInterstitial();
            else
                self->LoadRewardedAd();
        },
        options);
}

float AnalyticsManager::Now() const { return world().time().time; }

// ---- interstitial ----

void AnalyticsManager::ShowInterAndInvokeCallback(const std::string& placement, Action callback) {
    if (interShowing_) {
        // The showing ad keeps its caller's continuation for its close; this
        // caller must not wait for an ad it will never see.
        Print::Log("Interstitial already showing: " + placement + " continues at once");
        if (callback) callback();
        return;
    }
    // Stored before the checks, because both refusals below and the end of a show run it from this
    // member.
    interCallbackAction = std::move(callback);
    const float now = Now();
    const float di = now - lastTimeInterShown;
    const float dr = now - lastTimeRewardedShown;
    const float c = static_cast<float>(Constants::InterstitialCooldown);
    const int level = Template::Managers::GameManager::currentLevelNumber;
    // The cooldown must have passed since the last interstitial and also since the last rewarded
    // ad. The times are compared strictly: a gap of exactly the cooldown is refused, while a level
    // equal to FirstInterstitialLevel passes.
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
    // ShowInterstitial reads the placement, and WatchReport stays silent while the flag is set, so
    // both are prepared before the ad can raise an event.
    currentInterPlacement = placement;
    interstitialEventWasSend = false;
    if (!ShowInterstitial()) {
        AdReport("video_ads_available", true, "not_available");
        InvokeInterCallBackAndResetIt();
        return;
    }
    // ShowInterstitial has already sent its started report, so this one comes after it.
    AdReport("video_ads_available", true, "success");
    interShowing_ = true;
    // A listener left over from an earlier show would otherwise react to this ad as well.
    ClearShowHandlers(true);
    platform::AdEvents& inter = platform::ServicesOf(world()).ads().Interstitial();
    platform::Ref<AnalyticsManager> self(this);
    interShowHandlers_.push_back(Listen(inter.hidden, [self](const std::string& unit, const platform::AdInfo&) {
        if (self && unit == self->InterstitialAdUnitId) self->EndInterstitialShow("canceled");
    }));
    interShowHandlers_.push_back(Listen(
        inter.displayFailed, [self](const std::string& unit, const platform::AdError&, const platform::AdInfo&) {
            if (self && unit == self->InterstitialAdUnitId) self->EndInterstitialShow("failed_to_display");
        }));
    // Only the wait for the display is limited. Once the ad is on screen it may last as long as it
    // likes, and its close ends the show.
    interShowHandlers_.push_back(Listen(inter.displayed, [self](const std::string& unit, const platform::AdInfo&) {
        if (self && unit == self->InterstitialAdUnitId) self->interDisplayTimeout_.Kill();
    }));
    // An ad that never answers would hold the next level for ever.
    platform::DelayOptions options;
    options.realTime = true;
    options.link = &gameObject();
    interDisplayTimeout_ = world().Delay(
        interstitialDisplayTimeout,
        [self] {
            // If the show ended before the delay fired, its continuation has already run and
            // nothing is left to do.
            if (!self || !self->interShowing_) return;
            Print::Log("Interstitial did not answer: counted as a display failure");
            platform::ServicesOf(self->world()).ads().GiveUp(platform::AdFormat::Interstitial,
                                                             self->InterstitialAdUnitId);
            self->EndInterstitialShow("failed_to_display");
            // The next load is normally asked by the hidden or displayFailed handler; the timeout
            // stands in for those events, so it asks here.
            self->LoadInterstitial();
        },
        options);
    Template::Managers::GameManager::ResetAdTime();
}

bool AnalyticsManager::ShowInterstitial() {
    platform::IAdMediation& ads = platform::ServicesOf(world()).ads();
    if (InterstitialAdUnitId.empty() || !ads.IsInitialized() || !ads.IsInterstitialReady(InterstitialAdUnitId))
        return false;
    ads.ShowInterstitial(InterstitialAdUnitId, currentInterPlacement);
    AdReport("video_ads_started", true, "start");
    // Set only when an ad was handed to the SDK: a refused request does not restart the cooldown.
    lastTimeInterShown = Now();
    return true;
}

// Common end for close, display failure and timeout. Listeners, timeout and flag are cleared
// before the continuation runs, because it may request another ad and must not find this one still
// showing.
void AnalyticsManager::EndInterstitialShow(const char* result) {
    WatchReport(true, result);
    ClearShowHandlers(true);
    interDisplayTimeout_.Kill();
    interShowing_ = false;
    InvokeInterCallBackAndResetIt();
}

void AnalyticsManager::InvokeInterCallBackAndResetIt() {
    // Moved out and cleared before the call, so a continuation that stores a new action through
    // ShowInterAndInvokeCallback does not have it wiped afterwards.
    Action callback = std::move(interCallbackAction);
    interCallbackAction = nullptr;
    if (callback) callback();
}

// ---- rewarded ----

void AnalyticsManager::ShowRewardedAndInvokeCallbacks(const std::string& placement, Action reward, Action hid) {
    // The report below is given this caller's placement directly, as currentRewardedPlacement
    // still belongs to the showing ad.
    if (rewardedShowing_) {
        // The showing ad keeps its caller's actions; this caller gets its
        // closed action at once, as when no ad is ready.
        AdReport("video_ads_available", false, placement, "not_available");
        if (hid) hid();
        return;
    }
    onRewardRecieved = std::move(reward);
    onRewardHid = std::move(hid);
    currentRewardedPlacement = placement;
    // With no ad ready the caller gets its closed action but no reward, and a load is asked so
    // that a later request can succeed.
    if (!ShowRewarded()) {
        AdReport("video_ads_available", false, "not_available");
        InvokeRewardHid();
        LoadRewardedAd();
        return;
    }
    rewardedEventWasSend = false;
    rewardedShowing_ = true;
    rewardedClosed_ = false;
    AdReport("video_ads_available", false, "success");
    ClearShowHandlers(false);
    platform::AdEvents& rewarded = platform::ServicesOf(world()).ads().Rewarded();
    platform::Ref<AnalyticsManager> self(this);
    rewardedShowHandlers_.push_back(Listen(
        rewarded.rewardReceived, [self](const std::string& unit, const platform::AdReward&, const platform::AdInfo&) {
            if (!self || unit != self->RewardedAdUnitId) return;
            self->WatchReport(false, "reward_received");
            // The reward is taken out of the member before it is paid, so a repeated reward event
            // finds nothing to pay. The empty member also tells RewardedClosed that it need not
            // wait.
            Action pay = std::move(self->onRewardRecieved);
            self->onRewardRecieved = nullptr;
            if (pay) pay();
            // Here the close came first and the show was only waiting for this reward, so it ends
            // now instead of at the end of the grace. self is tested again because the paid action
            // may have destroyed the manager.
            if (self && self->rewardedClosed_) self->FinishRewardedShow();
        }));
    rewardedShowHandlers_.push_back(
        Listen(rewarded.hidden, [self](const std::string& unit, const platform::AdInfo&) {
            // rewardedClosed_ filters out a second close event during the grace, which would
            // otherwise start another wait.
            if (!self || unit != self->RewardedAdUnitId || self->rewardedClosed_) return;
            self->WatchReport(false, "canceled");
            Template::Managers::GameManager::ResetAdTime();
            self->RewardedClosed();
        }));
    rewardedShowHandlers_.push_back(Listen(
        rewarded.displayFailed, [self](const std::string& unit, const platform::AdError&, const platform::AdInfo&) {
            if (!self || unit != self->RewardedAdUnitId) return;
            self->WatchReport(false, "failed_to_display");
            Template::Managers::GameManager::ResetAdTime();
            // A display failure skips the grace: the unpaid reward is dropped and the closed
            // action runs at once.
            self->FinishRewardedShow();
        }));
    rewardedShowHandlers_.push_back(Listen(rewarded.displayed, [self](const std::string& unit, const platform::AdInfo&) {
        if (self && unit == self->RewardedAdUnitId) self->rewardedDisplayTimeout_.Kill();
    }));
    // As for the interstitial: an ad that never answers would hold its caller
    // (the bastions, the start button) for ever. Its handlers go with the
    // close, so an answer coming after it pays and closes nothing.
    platform::DelayOptions options;
    options.realTime = true;
    options.link = &gameObject();
    rewardedDisplayTimeout_ = world().Delay(
        rewardedDisplayTimeout,
        [self] {
            if (!self || !self->rewardedShowing_) return;
            Print::Log("Rewarded did not answer: counted as a display failure");
            self->WatchReport(false, "failed_to_display");
            platform::ServicesOf(self->world()).ads().GiveUp(platform::AdFormat::Rewarded, self->RewardedAdUnitId);
            Template::Managers::GameManager::ResetAdTime();
            self->FinishRewardedShow();
            // The closed action has just run and may have destroyed the manager, hence the second
            // test.
            if (self) self->LoadRewardedAd();
        },
        options);
    // The next ad is asked for by the SDK-wide close handler; asking here too
    // would load twice per close.
}

// Ends the show or holds it open for a late reward. Reward then close: onRewardRecieved is already
// empty, so it finishes at once. Close then reward: it waits up to rewardAfterCloseGrace. A caller
// that passed no reward action does not wait either.
void AnalyticsManager::RewardedClosed() {
    rewardedClosed_ = true;
    // Some networks grant the reward just after the close: the closed action
    // waits a little for it, so the player is still paid.
    if (!onRewardRecieved || rewardAfterCloseGrace <= 0) {
        FinishRewardedShow();
        return;
    }
    platform::Ref<AnalyticsManager> self(this);
    platform::DelayOptions options;
    options.realTime = true;
    options.link = &gameObject();
    // During the grace rewardedShowing_ stays true, so a new rewarded request is turned away and
    // cannot overwrite the reward still owed.
    rewardGrace_ = world().Delay(
        rewardAfterCloseGrace,
        [self] {
            if (self && self->rewardedShowing_) self->FinishRewardedShow();
        },
        options);
}

// Common end of a rewarded show. Everything is reset before the closed action runs, so that action
// may start the next rewarded ad. It can run from inside a listener it removes, so removal has to
// work while the event is being raised.
void AnalyticsManager::FinishRewardedShow() {
    rewardGrace_.Kill();
    rewardedDisplayTimeout_.Kill();
    ClearShowHandlers(false);
    rewardedShowing_ = false;
    rewardedClosed_ = false;
    InvokeRewardHid();
}

bool AnalyticsManager::ShowRewarded() {
    if (!RewardedIsReady()) return false;
    platform::ServicesOf(world()).ads().ShowRewarded(RewardedAdUnitId, currentRewardedPlacement);
    AdReport("video_ads_started", false, "start");
    // This also holds back the next interstitial, which measures its cooldown against this time
    // too.
    lastTimeRewardedShown = Now();
    return true;
}

bool AnalyticsManager::RewardedIsReady() const {
    const platform::IAdMediation& ads = platform::ServicesOf(world()).ads();
    return !RewardedAdUnitId.empty() && ads.IsInitialized() && ads.IsRewardedReady(RewardedAdUnitId);
}

void AnalyticsManager::InvokeRewardHid() {
    // A reward not paid by now is forfeited. The closed action is moved out before the call, so
    // one that starts a new show keeps the actions it stores.
    onRewardRecieved = nullptr;
    Action hid = std::move(onRewardHid);
    onRewardHid = nullptr;
    if (hid) hid();
}

// ---- hooks ----

void AnalyticsManager::InvokeOnRewardedHidden() { _onRewardedHidden.Raise(); }

// Drops the hooks of all subscribers, not just those of one; their ids are of no further use.
void AnalyticsManager::ResetExtraActions() {
    _onRewardedLoaded.Clear();
    _onRewardedHidden.Clear();
}

std::pair<platform::ListenerId, platform::ListenerId> AnalyticsManager::AddRewardedHooks(
    platform::Component& subscriber, Action refresh) {
    return AddRewardedHooks(subscriber, refresh, refresh);
}

std::pair<platform::ListenerId, platform::ListenerId> AnalyticsManager::AddRewardedHooks(
    platform::Component& subscriber, Action loaded, Action hidden) {
    // Wraps an action so that it runs only while its subscriber exists; an empty action becomes a
    // call that does nothing. The wrapper stays in the list after the subscriber is gone, until it
    // is removed or the lists are cleared.
    auto guard = [ref = platform::Ref<platform::Component>(&subscriber)](Action action) {
        return [ref, action = std::move(action)] {
            if (ref && action) action();
        };
    };
    // The loaded id comes first and the hidden id second; RemoveRewardedHooks relies on that
    // order.
    return {_onRewardedLoaded.Add(guard(std::move(loaded))), _onRewardedHidden.Add(guard(std::move(hidden)))};
}

void AnalyticsManager::RemoveRewardedHooks(std::pair<platform::ListenerId, platform::ListenerId> ids) {
    _onRewardedLoaded.Remove(ids.first);
    _onRewardedHidden.Remove(ids.second);
}

void AnalyticsManager::ClearShowHandlers(bool interstitial) {
    auto& list = interstitial ? interShowHandlers_ : rewardedShowHandlers_;
    // The list is emptied before the undo calls run, so a call that leads back here finds nothing
    // to undo twice.
    auto undo = std::move(list);
    list.clear();
    for (auto& u : undo) u();
}

void AnalyticsManager::WatchReport(bool interstitial, const std::string& result) {
    // The first result of a show wins: displayed sends "watched", and the "canceled" of the later
    // close is dropped. The flag has to be lowered for each new show, or that show reports
    // nothing.
    bool& sent = interstitial ? interstitialEventWasSend : rewardedEventWasSend;
    if (sent) return;
    sent = true;
    AdReport("video_ads_watch", interstitial, result);
}
