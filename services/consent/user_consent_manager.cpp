#include "services/consent/user_consent_manager.h"

#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/io/stored_settings.h"
#include "platform/services/consent_response.h"
#include "platform/services/i_consent_platform.h"
#include "platform/services/services.h"

namespace UCM {

namespace {
std::unique_ptr<UserConsentManager> instance;
}

KELDRATH_STATIC_RESET(UserConsentManager) { UserConsentManager::ResetInstance(); }

UserConsentManager& UserConsentManager::Instance() {
    if (!instance) instance = std::make_unique<UserConsentManager>();
    return *instance;
}

void UserConsentManager::ResetInstance() { instance.reset(); }

void UserConsentManager::StartFlow(std::function<void()> flowFinished) {
    // No step of the flow waits yet: the stored answer stands.
    if (flowFinished) flowFinished();
}

bool UserConsentManager::GdprEverAnswered() const {
    return platform::World::Current().settings().HasKey(StoredConsentKey);
}

bool UserConsentManager::GdprConsent() const {
    return platform::World::Current().settings().GetInt(StoredConsentKey, 0) > 0;
}

void UserConsentManager::SetGdprConsent(bool consent) {
    platform::StoredSettings& settings = platform::World::Current().settings();
    settings.SetInt(StoredConsentKey, consent ? 1 : 0);
    (void)settings.Save();
}

bool UserConsentManager::NeedShowCmpButton() const {
    return !platform::ServicesOf(platform::World::Current()).consent().GetConsents().empty();
}

std::shared_ptr<ConsentTask> UserConsentManager::ShowGdprGameUI(bool /*fromSettings*/) {
    return ConsentTask::Completed();
}

std::shared_ptr<ConsentTask> UserConsentManager::ShowCmpFromSettings() {
    auto task = std::make_shared<ConsentTask>();
    // The platform answers later on the main thread; the layer is closed
    // once it has given its response.
    platform::ServicesOf(platform::World::Current())
        .consent()
        .ShowFirstLayer(
            [weak = std::weak_ptr<ConsentTask>(task)](const platform::ConsentResponse&) {
                if (auto t = weak.lock()) t->done = true;
            });
    return task;
}

}  // namespace UCM
