#include "platform/services/services.h"

#include "platform/core/dispatcher.h"
#include "platform/core/world.h"
#include "platform/io/device.h"
#include "platform/io/files.h"

#include "platform/services/local_ad_mediation.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_attribution.h"
#include "platform/services/local_consent_platform.h"
#include "platform/services/local_remote_config.h"
#include "platform/services/local_social_platform.h"
#include "platform/services/local_store.h"

namespace platform {

Services& ServicesOf(World& world) {
    return world.Module<Services>();
}

Services::Services(World& world)
    : WorldModule(world),
      dispatcher_(world.dispatcher()),
      files_(world.files()),
      keys_(ServiceKeys::Load(world.files())),
      faults_(ServiceFaults::Load(world.files())) {
    // The setters read faults_, so these calls must come after the initializer list has loaded it.
    // They also leave no slot empty, which the accessors rely on because they dereference without
    // a check.
    SetAds(nullptr);
    SetAnalytics(nullptr);
    SetAppAnalytics(nullptr);
    SetAttribution(nullptr);
    SetRemoteConfig(nullptr);
    SetSocial(nullptr);
    SetConsent(nullptr);
    SetStore(nullptr);
    SetDevice(world.device());
}

Services::~Services() = default;

void Services::SetDevice(Device& device) {
    device_ = &device;
    // Each span queues one call to take the network away and one to bring it back. The second asks
    // the faults again first, so the end of one span does not restore the network while another is
    // still reported: with spans 5 to 10 and 8 to 12, the call at 10 can leave it down for the
    // call at 12.
    for (const auto& [from, to] : faults_.networkDown) {
        dispatcher_.PostAfter(from, [&device] { device.reachability = NetworkReachability::NotReachable; });
        // The world's dispatcher may outlive these services (a test or a
        // start that installs others): the call holds its own copy of the
        // faults, never this object.
        dispatcher_.PostAfter(to, [faults = faults_, &dispatcher = dispatcher_, &device] {
            if (!faults.NetworkDownAt(dispatcher.Now()))
                device.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
        });
    }
}

bool Services::Online() const { return !device_ || device_->IsOnline(); }

void Services::SetAds(std::unique_ptr<IAdMediation> ads) {
    if (ads) {
        ads_ = std::move(ads);
        return;
    }
    LocalAdMediation::Settings settings;
    settings.failLoads = faults_.adNoFill;
    settings.loadsNeverAnswer = faults_.adLoadNeverAnswers;
    settings.failDisplay = faults_.adDisplayFailed;
    settings.showsNeverAnswer = faults_.adShowNeverAnswers;
    // The fault names the failure and the setting names the success, hence the negation:
    // rewardedClosedEarly set to true gives grantReward false. The next line flips its fault the
    // same way.
    settings.grantReward = !faults_.rewardedClosedEarly;
    settings.rewardBeforeClose = !faults_.rewardAfterClose;
    if (faults_.adRevenueMissing) settings.revenue = -1.0;
    settings.online = [this] { return Online(); };
    ads_ = std::make_unique<LocalAdMediation>(dispatcher_, std::move(settings));
}
void Services::SetAnalytics(std::unique_ptr<IAnalytics> analytics) {
    analytics_ = analytics ? std::move(analytics) : std::make_unique<LocalAnalytics>(dispatcher_, files_);
}
void Services::SetAppAnalytics(std::unique_ptr<IAnalytics> appAnalytics) {
    if (appAnalytics) {
        appAnalytics_ = std::move(appAnalytics);
        return;
    }
    auto local = std::make_unique<LocalAnalytics>(dispatcher_, files_, LocalAnalytics::kAppFileName);
    if (faults_.appAnalyticsDependency) local->SetDependencyStatus(*faults_.appAnalyticsDependency);
    appAnalytics_ = std::move(local);
}
void Services::SetAttribution(std::unique_ptr<IAttribution> attribution) {
    attribution_ = attribution ? std::move(attribution) : std::make_unique<LocalAttribution>(files_);
}
void Services::SetRemoteConfig(std::unique_ptr<IRemoteConfig> remoteConfig) {
    if (remoteConfig) {
        remoteConfig_ = std::move(remoteConfig);
        return;
    }
    auto local = std::make_unique<LocalRemoteConfig>(dispatcher_, files_);
    local->SetFetchFails(faults_.remoteFetchFailed);
    local->SetOnline([this] { return Online(); });
    remoteConfig_ = std::move(local);
}
void Services::SetSocial(std::unique_ptr<ISocialPlatform> social) {
    if (social) {
        social_ = std::move(social);
        return;
    }
    LocalSocialPlatform::Settings settings;
    settings.failInit = faults_.socialStartFails;
    settings.throwOnInit = faults_.socialStartThrows;
    settings.hidesGame = faults_.socialHidesGame;
    social_ = std::make_unique<LocalSocialPlatform>(dispatcher_, std::move(settings));
}
void Services::SetConsent(std::unique_ptr<IConsentPlatform> consent) {
    if (consent) {
        consent_ = std::move(consent);
        return;
    }
    LocalConsentPlatform::Settings settings;
    settings.failStart = faults_.consentStartError;
    settings.neverReady = faults_.consentNeverReady;
    settings.closeLayerUnanswered = faults_.consentLayerClosed;
    if (faults_.consentDenyAll) settings.answer = ConsentChoice::DenyAll;
    settings.online = [this] { return Online(); };
    consent_ = std::make_unique<LocalConsentPlatform>(dispatcher_, std::move(settings));
}
void Services::SetStore(std::unique_ptr<IStore> store) {
    store_ = store ? std::move(store) : std::make_unique<LocalStore>(dispatcher_, files_);
}

}  // namespace platform
