#include "platform/services/service_keys.h"

#include <array>
#include <utility>

#include "platform/io/files.h"
#include "platform/io/stored_settings.h"
#include "platform/json/json.h"
#include "platform/log/log.h"

namespace platform {
namespace {

auto Fields(ServiceKeys& k) {
    return std::array<std::pair<const char*, std::string*>, 12>{{
        {"ad_sdk_key", &k.adSdkKey},
        {"attribution_dev_key", &k.attributionDevKey},
        {"app_id", &k.appId},
        {"interstitial_ad_unit_android", &k.interstitialAdUnitAndroid},
        {"rewarded_ad_unit_android", &k.rewardedAdUnitAndroid},
        {"interstitial_ad_unit_ios", &k.interstitialAdUnitIos},
        {"rewarded_ad_unit_ios", &k.rewardedAdUnitIos},
        {"store_page_id", &k.storePageId},
        {"store_page_link", &k.storePageLink},
        {"app_store_page_link", &k.appStorePageLink},
        {"privacy_policy_link", &k.privacyPolicyLink},
        {"store_environment", &k.storeEnvironment},
    }};
}

}  // namespace

void ServiceKeys::Apply(const nlohmann::ordered_json& json) {
    if (!json.is_object()) return;
    for (auto [name, field] : Fields(*this)) {
        const auto it = json.find(name);
        if (it != json.end() && it->is_string()) *field = it->get<std::string>();
    }
}

void ServiceKeys::Apply(StoredSettings& settings) {
    for (auto [name, field] : Fields(*this))
        if (settings.HasKey(name)) *field = settings.GetString(name, *field);
}

ServiceKeys ServiceKeys::Load(Files& files) {
    ServiceKeys keys;
    if (const auto text = files.ReadText(kFileName)) {
        const auto json = ParseJson(*text);
        if (!json || !json->is_object())
            LogWarning("[services] service_keys.json is not a JSON object; built-in keys kept");
        else
            keys.Apply(*json);
    } else if (files.Exists(kFileName)) {
        LogWarning("[services] cannot read service_keys.json; built-in keys kept");
    }
    return keys;
}

}  // namespace platform
