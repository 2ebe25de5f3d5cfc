/*
 * Records what the game asks of ad mediation and lets a test play the SDK's answers. Calls from
 * the game change the records at once, while the Deliver methods post their work through poster_,
 * so state and events change only when the dispatcher runs it. Readiness, load counts and
 * placements are kept per pair of format and ad unit, so the same unit id under two formats is
 * tracked separately.
 */
#include "platform/testing/scripted_ad_mediation.h"

namespace platform {
namespace {

// Tests compare these words inside the lines of calls(), so a changed spelling changes what they
// see. Any format but Interstitial reads as Rewarded.
const char* Name(AdFormat format) { return format == AdFormat::Interstitial ? "Interstitial" : "Rewarded"; }
const char* Bool(bool b) { return b ? "true" : "false"; }

}  // namespace

// Leaves IsInitialized() false; that turns true only once a posted DeliverInitialized has run.
void ScriptedAdMediation::Initialize(std::string_view sdkKey) {
    sdkKey_ = std::string(sdkKey);
    calls_.push_back("Initialize");
}

void ScriptedAdMediation::Load(AdFormat format, const std::string& adUnit) {
    ++loads_[{format, adUnit}];
    calls_.push_back(std::string("Load(") + Name(format) + "," + adUnit + ")");
}

// Readiness is not checked: a show of an ad that was never loaded is recorded like any other, and
// no event follows until the test delivers one.
void ScriptedAdMediation::Show(AdFormat format, const std::string& adUnit, const std::string& placement) {
    shows_.push_back({format, adUnit, placement});
    placements_[{format, adUnit}] = placement;
    ready_[{format, adUnit}] = false;  // a shown ad is used up
    calls_.push_back(std::string("Show(") + Name(format) + "," + adUnit + "," + placement + ")");
}

// A pair that was never loaded or set counts as not ready, and looking it up adds no entry.
bool ScriptedAdMediation::IsReady(AdFormat format, const std::string& adUnit) const {
    const auto it = ready_.find({format, adUnit});
    return it != ready_.end() && it->second;
}

void ScriptedAdMediation::SetHasUserConsent(bool consent) {
    consent_ = consent;
    calls_.push_back(std::string("SetHasUserConsent(") + Bool(consent) + ")");
}

void ScriptedAdMediation::SetIsAgeRestrictedUser(bool restricted) {
    ageRestricted_ = restricted;
    calls_.push_back(std::string("SetIsAgeRestrictedUser(") + Bool(restricted) + ")");
}

void ScriptedAdMediation::SetDoNotSell(bool doNotSell) {
    doNotSell_ = doNotSell;
    calls_.push_back(std::string("SetDoNotSell(") + Bool(doNotSell) + ")");
}

void ScriptedAdMediation::ShowMediationDebugger() {
    ++debuggerShows_;
    calls_.push_back("ShowMediationDebugger");
}

int ScriptedAdMediation::LoadCount(AdFormat format, const std::string& adUnit) const {
    const auto it = loads_.find({format, adUnit});
    return it == loads_.end() ? 0 : it->second;
}

// The placement is the one from the latest Show of this pair, or empty before the first. Revenue
// is -1.0 here, and DeliverRevenue replaces it with the test's amount.
AdInfo ScriptedAdMediation::InfoFor(AdFormat format, const std::string& adUnit) const {
    const auto it = placements_.find({format, adUnit});
    return AdInfo{adUnit, format, "Scripted", it == placements_.end() ? std::string() : it->second, -1.0};
}

void ScriptedAdMediation::DeliverInitialized(std::string countryCode) {
    poster_.Post([this, countryCode = std::move(countryCode)] {
        // State is set before the event is raised, so a listener that asks IsInitialized() or
        // CountryCode() from its handler gets the new values.
        sdkReady_ = true;
        countryCode_ = countryCode;
        initialized_.Raise();
    });
}

void ScriptedAdMediation::DeliverLoaded(AdFormat format, const std::string& adUnit) {
    poster_.Post([this, format, adUnit] {
        ready_[{format, adUnit}] = true;
        Events(format).loaded.Raise(adUnit, InfoFor(format, adUnit));
    });
}

void ScriptedAdMediation::DeliverLoadFailed(AdFormat format, const std::string& adUnit, AdError error) {
    poster_.Post([this, format, adUnit, error] {
        ready_[{format, adUnit}] = false;
        Events(format).loadFailed.Raise(adUnit, error);
    });
}

void ScriptedAdMediation::DeliverDisplayed(AdFormat format, const std::string& adUnit) {
    // The ad info is built when the work runs, not when it is posted. After Show with placement A,
    // DeliverDisplayed, then Show with placement B before the drain, the event carries B.
    poster_.Post([this, format, adUnit] { Events(format).displayed.Raise(adUnit, InfoFor(format, adUnit)); });
}

void ScriptedAdMediation::DeliverDisplayFailed(AdFormat format, const std::string& adUnit, AdError error) {
    poster_.Post([this, format, adUnit, error] {
        // Clears readiness even if SetReady turned it back on after the show, so listeners see the
        // unit as needing a new load.
        ready_[{format, adUnit}] = false;
        Events(format).displayFailed.Raise(adUnit, error, InfoFor(format, adUnit));
    });
}

void ScriptedAdMediation::DeliverClicked(AdFormat format, const std::string& adUnit) {
    poster_.Post([this, format, adUnit] { Events(format).clicked.Raise(adUnit, InfoFor(format, adUnit)); });
}

void ScriptedAdMediation::DeliverHidden(AdFormat format, const std::string& adUnit) {
    poster_.Post([this, format, adUnit] { Events(format).hidden.Raise(adUnit, InfoFor(format, adUnit)); });
}

void ScriptedAdMediation::DeliverReward(const std::string& adUnit, AdReward reward) {
    poster_.Post([this, adUnit, reward = std::move(reward)] {
        rewarded_.rewardReceived.Raise(adUnit, reward, InfoFor(AdFormat::Rewarded, adUnit));
    });
}

void ScriptedAdMediation::DeliverRevenue(AdFormat format, const std::string& adUnit, double revenue,
                                         std::string network) {
    poster_.Post([this, format, adUnit, revenue, network = std::move(network)] {
        AdInfo info = InfoFor(format, adUnit);
        info.revenue = revenue;
        info.network = network;
        Events(format).revenuePaid.Raise(adUnit, info);
    });
}

void ScriptedAdMediation::SetReady(AdFormat format, const std::string& adUnit, bool ready) {
    ready_[{format, adUnit}] = ready;
}

}  // namespace platform
