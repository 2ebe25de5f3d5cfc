#pragma once

#include <memory>
#include <utility>

#include "platform/core/world_module.h"
#include "platform/services/i_ad_mediation.h"
#include "platform/services/i_analytics.h"
#include "platform/services/i_attribution.h"
#include "platform/services/i_consent_platform.h"
#include "platform/services/i_remote_config.h"
#include "platform/services/i_social_platform.h"
#include "platform/services/i_store.h"
#include "platform/services/service_faults.h"
#include "platform/services/service_keys.h"

namespace platform {

class Device;
class Dispatcher;
class Files;

// Every outside service the game reaches, a module of the world: whoever boots
// the world (or first asks for it) installs it. Starts with the local
// stand-ins; tests swap in doubles. Setting null puts back a fresh local
// one. Swap before the game starts using a service: listeners registered on
// the old one go with it.
class Services : public WorldModule {
  public:
    explicit Services(World& world);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    [[nodiscard]] IAdMediation& ads() noexcept { return *ads_; }
    [[nodiscard]] IAnalytics& analytics() noexcept { return *analytics_; }
    // The app analytics platform: its own receiver of the ad-revenue events,
    // with its own collection switch and dependency check.
    [[nodiscard]] IAnalytics& appAnalytics() noexcept { return *appAnalytics_; }
    [[nodiscard]] IAttribution& attribution() noexcept { return *attribution_; }
    [[nodiscard]] IRemoteConfig& remoteConfig() noexcept { return *remoteConfig_; }
    [[nodiscard]] ISocialPlatform& social() noexcept { return *social_; }
    [[nodiscard]] IConsentPlatform& consent() noexcept { return *consent_; }
    [[nodiscard]] IStore& store() noexcept { return *store_; }
    [[nodiscard]] ServiceKeys& keys() noexcept { return keys_; }
    // The faults the local stand-ins play; read once at start.
    [[nodiscard]] const ServiceFaults& faults() const noexcept { return faults_; }
    // The device whose reachability the local stand-ins consult; the faults'
    // network spans take it away (counted in real time from this call).
    void SetDevice(Device& device);
    // The device reports some network (true without a device).
    [[nodiscard]] bool Online() const;
    [[nodiscard]] Dispatcher& dispatcher() noexcept { return dispatcher_; }
    [[nodiscard]] Files& files() noexcept { return files_; }

    void SetAds(std::unique_ptr<IAdMediation> ads);
    void SetAnalytics(std::unique_ptr<IAnalytics> analytics);
    void SetAppAnalytics(std::unique_ptr<IAnalytics> appAnalytics);
    // Install for the app analytics slot, which shares the interface.
    template <class T, class... Args>
    T& InstallAppAnalytics(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        SetAppAnalytics(std::move(owned));
        return ref;
    }
    void SetAttribution(std::unique_ptr<IAttribution> attribution);
    void SetRemoteConfig(std::unique_ptr<IRemoteConfig> remoteConfig);
    void SetSocial(std::unique_ptr<ISocialPlatform> social);
    void SetConsent(std::unique_ptr<IConsentPlatform> consent);
    void SetStore(std::unique_ptr<IStore> store);

    // Creates a service of type T from `args` and puts it in the slot of its
    // interface: `auto& ads = services.Install<ScriptedAdMediation>(dispatcher);`
    template <class T, class... Args>
    T& Install(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Set(std::move(owned));
        return ref;
    }

private:
    void Set(std::unique_ptr<IAdMediation> s) { SetAds(std::move(s)); }
    void Set(std::unique_ptr<IAnalytics> s) { SetAnalytics(std::move(s)); }
    void Set(std::unique_ptr<IAttribution> s) { SetAttribution(std::move(s)); }
    void Set(std::unique_ptr<IRemoteConfig> s) { SetRemoteConfig(std::move(s)); }
    void Set(std::unique_ptr<ISocialPlatform> s) { SetSocial(std::move(s)); }
    void Set(std::unique_ptr<IConsentPlatform> s) { SetConsent(std::move(s)); }
    void Set(std::unique_ptr<IStore> s) { SetStore(std::move(s)); }

    Dispatcher& dispatcher_;
    Files& files_;
    ServiceKeys keys_;
    ServiceFaults faults_;
    Device* device_ = nullptr;
    std::unique_ptr<IAdMediation> ads_;
    std::unique_ptr<IAnalytics> analytics_;
    std::unique_ptr<IAnalytics> appAnalytics_;
    std::unique_ptr<IAttribution> attribution_;
    std::unique_ptr<IRemoteConfig> remoteConfig_;
    std::unique_ptr<ISocialPlatform> social_;
    std::unique_ptr<IConsentPlatform> consent_;
    std::unique_ptr<IStore> store_;
};

// The world's services, installed on first use.
[[nodiscard]] Services& ServicesOf(World& world);

}  // namespace platform
