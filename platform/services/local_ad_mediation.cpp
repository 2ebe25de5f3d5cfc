/*
 * Simulates an ad SDK with a small state machine for each pair of format and ad unit, kept in
 * units_: Empty, Loading, Ready, Showing and back to Empty. Load brings a unit to Ready, Show
 * takes it to Showing, and Close or GiveUp frees it. Outcomes are raised as events from steps
 * queued on poster_, not inside the calling method. Until the delayed step of Initialize has run,
 * loads fail and no unit counts as ready.
 */
#include "platform/services/local_ad_mediation.h"

#include "platform/log/log.h"

namespace platform {

LocalAdMediation::LocalAdMediation(Dispatcher& dispatcher, Settings settings)
    : poster_(dispatcher), settings_(std::move(settings)) {}

void LocalAdMediation::Initialize(std::string_view /*sdkKey*/) {
    // Calls made during the delay or after it are dropped, so initialized_ is raised at most once.
    if (initializing_ || sdkReady_) return;
    initializing_ = true;
    poster_.PostAfter(settings_.initDelay, [this] {
        initializing_ = false;
        sdkReady_ = true;
        LogInfo("[ads] local mediation initialised");
        initialized_.Raise();
    });
}

LocalAdMediation::UnitState LocalAdMediation::StateOf(AdFormat format, const std::string& adUnit) const {
    const auto it = units_.find({format, adUnit});
    // A unit that was never loaded has no entry and counts as Empty; this lookup adds none.
    return it == units_.end() ? UnitState::Empty : it->second;
}

AdInfo LocalAdMediation::InfoFor(AdFormat format, const std::string& adUnit,
                                 const std::string& placement) const {
    return AdInfo{adUnit, format, settings_.network, placement, settings_.revenue};
}

bool LocalAdMediation::AnyShowing() const {
    // Looks across all formats, so a playing interstitial also blocks a rewarded ad.
    for (const auto& [key, state] : units_)
        if (state == UnitState::Showing) return true;
    return false;
}

void LocalAdMediation::Load(AdFormat format, const std::string& adUnit) {
    if (!sdkReady_) {
        poster_.Post([this, format, adUnit] {
            Events(format).loadFailed.Raise(adUnit, AdError{AdError::kNotInitialized, "SDK not initialised"});
        });
        return;
    }
    const UnitState state = StateOf(format, adUnit);
    // No event answers this call itself: a Loading unit is reported by the load already under way.
    if (state == UnitState::Loading || state == UnitState::Showing) return;
    if (state == UnitState::Ready) {
        poster_.Post([this, format, adUnit] { Events(format).loaded.Raise(adUnit, InfoFor(format, adUnit, {})); });
        return;
    }
    units_[{format, adUnit}] = UnitState::Loading;
    // The unit stays Loading, so later loads of it return early too, even once the setting is
    // switched off.
    if (settings_.loadsNeverAnswer) return;
    poster_.PostAfter(settings_.loadDelay, [this, format, adUnit] {
        // Reachability is asked when the delay ends, not when Load is called: with a delay of 0.5,
        // a network lost after 0.2 seconds still fails the load.
        if (settings_.online && !settings_.online()) {
            const PlayedFault played(CurrentLog(), "ad load without network");
            units_[{format, adUnit}] = UnitState::Empty;
            Events(format).loadFailed.Raise(adUnit, AdError{AdError::kNoFill, "No network"});
            return;
        }
        if (settings_.failLoads) {
            const PlayedFault played(CurrentLog(), "ad no fill");
            units_[{format, adUnit}] = UnitState::Empty;
            Events(format).loadFailed.Raise(adUnit, AdError{AdError::kNoFill, "No fill"});
            return;
        }
        units_[{format, adUnit}] = UnitState::Ready;
        Events(format).loaded.Raise(adUnit, InfoFor(format, adUnit, {}));
    });
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& adUnit) const {
    return sdkReady_ && StateOf(format, adUnit) == UnitState::Ready;
}

void LocalAdMediation::Show(AdFormat format, const std::string& adUnit, const std::string& placement) {
    // Built once and captured by value, so all events of this show carry the same placement and
    // revenue even if the settings change while it plays.
    const AdInfo info = InfoFor(format, adUnit, placement);
    auto fail = [this, format, adUnit, info](AdError error) {
        poster_.Post([this, format, adUnit, info, error] {
            // Only the failure switched on in the settings is marked as a played fault; the other
            // two refusals are raised unmarked. The marks enclose the Raise, so they also cover
            // what the handlers log.
            const bool played = error.code == AdError::kDisplayFailed;
            if (played) CurrentLog().BeginPlayedFault("ad display failed");
            Events(format).displayFailed.Raise(adUnit, error, info);
            if (played) CurrentLog().EndPlayedFault();
        });
    };
    // Checked before readiness, so a Ready unit refused here stays Ready and can be shown later.
    if (AnyShowing()) return fail({AdError::kAlreadyShowing, "Another ad is showing"});
    if (!IsReady(format, adUnit)) return fail({AdError::kNotReady, "Ad not ready"});
    if (settings_.failDisplay) {
        units_[{format, adUnit}] = UnitState::Empty;  // a failed show uses up the loaded ad
        return fail({AdError::kDisplayFailed, "Display failed"});
    }

    units_[{format, adUnit}] = UnitState::Showing;
    // The unit stays Showing, so every later show is refused until GiveUp frees it.
    if (settings_.showsNeverAnswer) {
        const PlayedFault played(CurrentLog(), "ad show never answers");
        return;
    }
    poster_.Post([this, format, adUnit, info] {
        Events(format).displayed.Raise(adUnit, info);
        Events(format).revenuePaid.Raise(adUnit, info);
    });
    if (format == AdFormat::Interstitial) {
        poster_.PostAfter(settings_.interstitialPlayTime, [this, format, adUnit, info] { Close(format, adUnit, info); });
        return;
    }
    poster_.PostAfter(settings_.rewardedPlayTime, [this, format, adUnit, info] {
        // Copied before any event, so a handler that changes these settings does not alter the
        // reward of this ad.
        const bool grant = settings_.grantReward;
        const AdReward reward = settings_.reward;
        if (grant && settings_.rewardBeforeClose) Events(format).rewardReceived.Raise(adUnit, reward, info);
        Close(format, adUnit, info);
        if (grant && !settings_.rewardBeforeClose) Events(format).rewardReceived.Raise(adUnit, reward, info);
    });
}

void LocalAdMediation::Close(AdFormat format, const std::string& adUnit, const AdInfo& info) {
    // Freed before the event, so a handler of hidden can load the next ad at once; Load ignores a
    // unit that is still Showing.
    units_[{format, adUnit}] = UnitState::Empty;
    Events(format).hidden.Raise(adUnit, info);
}

void LocalAdMediation::GiveUp(AdFormat format, const std::string& adUnit) {
    // The unit is free again: a later show is not refused as "another ad is showing".
    if (StateOf(format, adUnit) == UnitState::Showing) units_[{format, adUnit}] = UnitState::Empty;
}

void LocalAdMediation::ShowMediationDebugger() {
    ++debuggerShows_;
    LogInfo("[ads] mediation debugger requested (local mediation has nothing to show)");
}

}  // namespace platform
