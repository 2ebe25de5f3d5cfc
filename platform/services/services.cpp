#include "platform/services/services.h"

#include "platform/services/local_ad_mediation.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_attribution.h"
#include "platform/services/local_consent_platform.h"
#include "platform/services/local_remote_config.h"
#include "platform/services/local_social_platform.h"
#include "platform/services/local_store.h"

namespace platform {

Services::Services(Dispatcher& dispatcher, Files& files)
    : dispatcher_(dispatcher), files_(files), keys_(ServiceKeys::Load(files)) {
    SetAds(nullptr);
    SetAnalytics(nullptr);
    SetAttribution(nullptr);
    SetRemoteConfig(nullptr);
    SetSocial(nullptr);
    SetConsent(nullptr);
    SetStore(nullptr);
}

Services::~Services() = default;

void Services::SetAds(std::unique_ptr<IAdMediation> ads) {
    ads_ = ads ? std::move(ads) : std::make_unique<LocalAdMediation>(dispatcher_);
}
void Services::SetAnalytics(std::unique_ptr<IAnalytics> analytics) {
    analytics_ = analytics ? std::move(analytics) : std::make_unique<LocalAnalytics>(dispatcher_, files_);
}
void Services::SetAttribution(std::unique_ptr<IAttribution> attribution) {
    attribution_ = attribution ? std::move(attribution) : std::make_unique<LocalAttribution>();
}
void Services::SetRemoteConfig(std::unique_ptr<IRemoteConfig> remoteConfig) {
    remoteConfig_ = remoteConfig ? std::move(remoteConfig) : std::make_unique<LocalRemoteConfig>(dispatcher_, files_);
}
void Services::SetSocial(std::unique_ptr<ISocialPlatform> social) {
    social_ = social ? std::move(social) : std::make_unique<LocalSocialPlatform>(dispatcher_);
}
void Services::SetConsent(std::unique_ptr<IConsentPlatform> consent) {
    consent_ = consent ? std::move(consent) : std::make_unique<LocalConsentPlatform>(dispatcher_);
}
void Services::SetStore(std::unique_ptr<IStore> store) {
    store_ = store ? std::move(store) : std::make_unique<LocalStore>(dispatcher_, files_);
}

}  // namespace platform
