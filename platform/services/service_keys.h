#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class Files;
class StoredSettings;

// The secrets and ids a shipped build carries for its outside services. The
// defaults are placeholders; a build overrides them from "service_keys.json"
// in the data folder or from stored settings under the same names. Never log
// these values.
struct ServiceKeys {
    static constexpr const char* kFileName = "service_keys.json";

    std::string adSdkKey = "ad-sdk-key";
    std::string attributionDevKey = "attribution-dev-key";
    std::string appId = "app-id";  // the App Store id, given to the attribution SDK on iOS only
    std::string interstitialAdUnitAndroid = "inter-ad-unit-android";
    std::string rewardedAdUnitAndroid = "rewarded-ad-unit-android";
    std::string interstitialAdUnitIos = "inter-ad-unit-ios";
    std::string rewardedAdUnitIos = "rewarded-ad-unit-ios";
    // The store pages the rate-us window opens.
    std::string storePageId = "velqorin";
    std::string storePageLink = "market://details?id=velqorin";
    std::string appStorePageLink = "itms-apps://itunes.apple.com/app/velqorin";
    std::string privacyPolicyLink = "https://velqorin.example/privacy";
    // The store's back end; anything else is its test environment, where
    // purchases are reported as sandbox purchases.
    static constexpr const char* kProductionStore = "production";
    std::string storeEnvironment = kProductionStore;

    // Fields present as strings replace the current values; others stay.
    void Apply(const nlohmann::ordered_json& json);
    void Apply(StoredSettings& settings);
    // Defaults, then the data folder's file when it exists and reads as JSON.
    [[nodiscard]] static ServiceKeys Load(Files& files);
};

}  // namespace platform
