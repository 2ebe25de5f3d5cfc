/*
 * Brings the manager to life and starts the outside services in a fixed order. Awake keeps a
 * single instance across level loads; Start picks the ad unit ids, then opens the consent flow and
 * the app analytics check side by side. The end of the consent flow leads through AcceptButton and
 * StartGameplay to the social, ad and attribution SDKs, and from there to AdSdkInitialized.
 * Listeners leave an undo function in sdkHandlers_, which OnDestroy runs.
 */
#include "services/ads/analytics_manager.h"

#include <algorithm>
#include <exception>

#include "battle/bastion/battle_hooks.h"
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
#include "platform/services/ad_info.h"
#include "platform/services/attribution_purchase.h"
#include "platform/services/store_product.h"
#include "platform/services/services.h"
#include "services/ads/listen.h"
#include "services/consent/user_consent_manager.h"
#include "services/remote/remote_config.h"

// Awake compares new objects with this static pointer to spot duplicates, so it has to start out
// empty.
KELDRATH_STATIC_RESET(AnalyticsManager) { AnalyticsManager::Instance = nullptr; }

using services_detail::Listen;

namespace {

// Returns null while there is no game data or it holds no saves, so the result must be tested
// before use.
Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

}  // namespace

// ---- creation and start-up ----

void AnalyticsManager::Awake() {
    // A second manager destroys its own object and returns with live_ still unset. Start and
    // OnDestroy test live_, so the duplicate neither starts the services nor uninstalls the first
    // manager.
    if (Instance && Instance.get() != this) {
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
    live_ = true;
    Install(*this, *this);
    _defaultTimeScale = world().time().timeScale;
    transform().SetParent(nullptr);
    world().DontDestroyOnLoad(gameObject());
    RemoteConfig::InstallIntoConstants();
    // The player's volleys of the first levels.
    using Keldrath_Game::Gameplay::ArrowsThrownReport;
    using Keldrath_Game::Gameplay::BattleHooks;
    // This listener captures a plain this without a Ref, so it must be removed before the object
    // goes; the undo pushed below does that from OnDestroy.
    const auto shots = BattleHooks::ArrowsThrown.Add([this](const ArrowsThrownReport& r) {
        PlayerShootEvent(r.levelNumber, r.levelName, r.levelCount, r.levelRandom, r.levelType, r.coins, r.throwCount);
    });
    sdkHandlers_.push_back([shots] { BattleHooks::ArrowsThrown.Remove(shots); });
}

void AnalyticsManager::Start() {
    if (!live_) return;
    platform::Ref<AnalyticsManager> self(this);
    // Step 1: ad revenue of both kinds, reported whenever an ad pays.
    platform::IAdMediation& ads = platform::ServicesOf(world()).ads();
    // No unit filter here: the id is passed on with the payment, so revenue of any unit of these
    // two formats is reported.
    for (platform::AdEvents* events : {&ads.Interstitial(), &ads.Rewarded()})
        sdkHandlers_.push_back(
            Listen(events->revenuePaid, [self](const std::string& unit, const platform::AdInfo& info) {
                if (self) self->ImpressionDataReadyEvent(unit, &info);
            }));

    const platform::Device& device = world().device();
    const platform::ServiceKeys& keys = platform::ServicesOf(world()).keys();
    if (device.IsIOS()) {
        InterstitialAdUnitId = keys.interstitialAdUnitIos;
        RewardedAdUnitId = keys.rewardedAdUnitIos;
    } else {
        // Android, and the desktop build used for development.
        InterstitialAdUnitId = keys.interstitialAdUnitAndroid;
        RewardedAdUnitId = keys.rewardedAdUnitAndroid;
    }

    // The unit ids are set by now, as the consent flow leads on to the first ad loads.
    DisplayGDPR();
    CheckAppAnalytics();
}

void AnalyticsManager::DisplayGDPR() {
    platform::Ref<AnalyticsManager> self(this);
    UCM::UserConsentManager::Instance().StartFlow([self] {
        if (self) self->AcceptButton();
    });
}

void AnalyticsManager::HandleSdkInitialization() { DisplayGDPR(); }

void AnalyticsManager::CheckAppAnalytics() {
    try {
        // The callback holds the ready flag and not this, so it can still answer after the manager
        // is gone. For the same reason it looks the world up again and stops if there is none. Any
        // status but Available leaves the flag untouched and collection is not switched on.
        platform::ServicesOf(world()).appAnalytics().CheckDependencies(
            [ready = _appAnalyticsReady](platform::DependencyStatus status) {
                if (status != platform::DependencyStatus::Available) {
                    Print::LogError("Could not resolve all app analytics dependencies: " +
                                    std::string(platform::ToString(status)));
                    return;
                }
                ready->store(true);
                platform::World* w = platform::World::TryCurrent();
                if (!w) return;
                platform::ServicesOf(*w).appAnalytics().SetCollectionEnabled(true);
                // New remote values are fetched once the platform is known to
                // work; until they arrive the activated ones stand.
                RemoteConfig::FetchAndActivate();
            });
    } catch (const std::exception& e) {
        // A throw is logged and goes no further, so a failed check does not disturb the rest of
        // the start-up.
        Print::LogError(std::string("App analytics dependency check failed to start: ") + e.what());
    }
}

void AnalyticsManager::OnDestroy() {
    if (!live_) return;
    Uninstall(*this);
    for (auto* list : {&sdkHandlers_, &interShowHandlers_, &rewardedShowHandlers_}) {
        for (auto& undo : *list) undo();
        list->clear();
    }
}

// Runs when the consent flow calls back. PrivacyIS is stored as true, while the player's actual
// answer is read from GdprConsent. It reaches the ad SDK before Initialize, which StartGameplay
// calls a second later.
void AnalyticsManager::AcceptButton() {
    // Without saves the preference is not stored, but the start-up goes on.
    if (auto* saves = Saves()) (void)saves->SetPref(Prefs::PrivacyIS, PrefValue(true));
    platform::IAdMediation& ads = platform::ServicesOf(world()).ads();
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
    // Real time: a paused game (time scale 0) still starts its services.
    options.realTime = true;
    options.link = &gameObject();
    world().Delay(
        1.0f,
        [self] {
            // The consent flow can be run again through HandleSdkInitialization, which schedules
            // this a second time; the flag keeps the SDKs from being started twice.
            if (!self || self->sdkStarted_) return;
            self->sdkStarted_ = true;
            self->StartSocial();
            platform::Services& services = platform::ServicesOf(self->world());
            platform::IAdMediation& ads = services.ads();
            ads.Initialize(services.keys().adSdkKey);
            self->InitializeAttribution();
            // The listener is added after Initialize, so it would miss an SDK that came up within
            // that call. The IsInitialized test below covers this case, and sdkReady_ makes a
            // double call harmless.
            const platform::ListenerId id = ads.OnInitialized().Add([self] {
                if (self) self->AdSdkInitialized();
            });
            // The undo keeps a reference to the ad service, which therefore has to exist still
            // when OnDestroy runs it.
            self->sdkHandlers_.push_back([&ads, id] { ads.OnInitialized().Remove(id); });
            if (ads.IsInitialized()) self->AdSdkInitialized();
        },
        options);
}

void AnalyticsManager::StartSocial() {
    platform::ISocialPlatform& social = platform::ServicesOf(world()).social();
    platform::Ref<AnalyticsManager> self(this);
    try {
        // An SDK that is already up only needs activating; a second Init would register the hide
        // callback again.
        if (social.IsInitialized()) {
            social.ActivateApp();
            return;
        }
        social.Init(
            [] {
                platform::World* w = platform::World::TryCurrent();
                if (!w) return;
                if (platform::ServicesOf(*w).social().IsInitialized())
                    platform::ServicesOf(*w).social().ActivateApp();
                else
                    Print::Log("Failed to Initialize the social SDK");
            },
            [self](bool isGameShown) {
                if (self) self->SocialOnHideGame(isGameShown);
            });
    } catch (const std::exception& e) {
        // The ad and attribution SDKs start all the same.
        Print::LogError(std::string("Social SDK start failed: ") + e.what());
    }
}

void AnalyticsManager::SocialOnHideGame(bool isGameShown) {
    platform::Time& time = world().time();
    if (!isGameShown) {
        // Only the first hide saves the scale. Running at 2, a hide saves 2 and sets 0; a second
        // hide would save that 0 and the game would stay frozen after the return. A show without a
        // hide before it changes nothing.
        if (!gameHidden_) timeScaleBeforeHide_ = time.timeScale;
        gameHidden_ = true;
        time.timeScale = 0;
        return;
    }
    // Back to what the game ran at before the hide (a pause or the arena's
    // speed), not to the scale at creation.
    if (gameHidden_) time.timeScale = timeScaleBeforeHide_;
    gameHidden_ = false;
}

void AnalyticsManager::InitializeAttribution() {
    platform::Services& services = platform::ServicesOf(world());
    const platform::ServiceKeys& keys = services.keys();
    // The store id means something to the attribution SDK on iOS only.
    appstoreAppID = world().device().IsIOS() ? keys.appId : std::string();
    platform::IAttribution& attribution = services.attribution();
    attribution.SetDebug(isDebug);
    // Debug mode, the conversion receiver and purchase tracking are set up before Start, and ad
    // revenue follows after it.
    attribution.SetConversionDataReceiver(getConversionData);
    // Sandbox follows the store's own test back end, never the build flag.
    const bool sandbox = keys.storeEnvironment != platform::ServiceKeys::kProductionStore;
    attribution.StartPurchaseRevenue(sandbox);
    platform::Ref<AnalyticsManager> self(this);
    // sandbox is copied into the listener, so purchases are marked with the value found here. The
    // listener needs no manager, only a current world; without one the transaction is not
    // reported.
    sdkHandlers_.push_back(Listen(services.store().OnTransaction(), [sandbox](const platform::StoreProduct& product) {
        platform::World* w = platform::World::TryCurrent();
        if (!w) return;
        platform::AttributionPurchase purchase;
        purchase.productId = product.id();
        purchase.price = DecimalText(product.definition.price);
        purchase.currency = product.definition.currency;
        purchase.transactionId = product.transactionId;
        purchase.sandbox = sandbox;
        platform::ServicesOf(*w).attribution().ReportPurchase(purchase);
    }));
    // Off iOS appstoreAppID is empty here.
    attribution.Start(keys.attributionDevKey, appstoreAppID);
    attribution.StartAdRevenue();
}
