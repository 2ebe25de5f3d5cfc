/*
 * Feeds the game's constants with remotely tuned values and keeps a built-in default behind each
 * of the keys. InstallIntoConstants registers two readers that map a key to its parameter, get the
 * value through GetKeyValue and convert it to the integer or text asked for. FetchAndActivate asks
 * the service for newer values and has the constants read again once they are active. The current
 * world is looked up on every call, so no service reference is kept between calls.
 */
#include "services/remote/remote_config.h"

#include <exception>

#include "framework/constants/constants.h"
#include "framework/log/print.h"
#include "platform/core/world.h"
#include "platform/services/services.h"

using Param = RemoteConfigParameter::ParamType;

// A further parameter also needs an entry in ParameterOf, or the readers answer with the caller's
// fallback, and one in DefaultValues, or its default is the zero or empty value of its type.
const RemoteConfigParameter RemoteConfig::Glory_Road_Level{std::string(Constants::kGloryRoadLevelKey), Param::Long};
const RemoteConfigParameter RemoteConfig::Glory_Road_First_Army{std::string(Constants::kGloryRoadFirstArmyKey),
                                                                Param::Long};
const RemoteConfigParameter RemoteConfig::Launch_Offer_Type{std::string(Constants::kLaunchOfferTypeKey),
                                                            Param::String};
const RemoteConfigParameter RemoteConfig::First_Interstitial_Level{
    std::string(Constants::kFirstInterstitialLevelKey), Param::Long};
const RemoteConfigParameter RemoteConfig::Interstitial_Cooldown{std::string(Constants::kInterstitialCooldownKey),
                                                                Param::Long};

const std::map<std::string, platform::RemoteValue>& RemoteConfig::DefaultValues() {
    // Built on the first call and shared afterwards. The explicit types choose the variant's
    // alternative, so each default is held in the form its ParamType names.
    static const std::map<std::string, platform::RemoteValue> defaults{
        {std::string(Constants::kGloryRoadLevelKey), std::int64_t{Constants::kDefaultGloryRoadLevel}},
        {std::string(Constants::kGloryRoadFirstArmyKey), std::int64_t{Constants::kDefaultGloryRoadFirstArmy}},
        {std::string(Constants::kLaunchOfferTypeKey), std::string(Constants::kDefaultLaunchOfferType)},
        {std::string(Constants::kFirstInterstitialLevelKey), std::int64_t{Constants::kDefaultFirstInterstitialLevel}},
        {std::string(Constants::kInterstitialCooldownKey), std::int64_t{Constants::kDefaultInterstitialCooldown}},
    };
    return defaults;
}

namespace {

// A key without a listed default still gets a value of its own type, so a caller that reads the
// variant by ParamType finds the alternative it expects.
platform::RemoteValue DefaultOf(const RemoteConfigParameter& parameter) {
    const auto& defaults = RemoteConfig::DefaultValues();
    auto it = defaults.find(parameter.ParamName());
    if (it != defaults.end()) return it->second;
    switch (parameter.Type()) {
        case Param::String: return std::string();
        case Param::Long: return std::int64_t{0};
        case Param::Double: return 0.0;
        case Param::Bool: return false;
    }
    return std::int64_t{0};
}

// Converts whatever kind arrives: 45.9 is cut to 45, true gives 1, and the text "45" gives 45.
// Text without a leading number, or one too large for the type, makes std::stoll throw and gives
// the fallback.
std::int64_t AsInteger(const platform::RemoteValue& v, std::int64_t fallback) {
    if (auto* i = std::get_if<std::int64_t>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return static_cast<std::int64_t>(*d);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&v)) {
        try {
            return std::stoll(*s);
        } catch (const std::exception&) {
            return fallback;
        }
    }
    return fallback;
}

std::string AsText(const platform::RemoteValue& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    // std::to_string writes six decimals, so 1.5 becomes "1.500000".
    if (auto* d = std::get_if<double>(&v)) return std::to_string(*d);
    // std::get throws for any other alternative, so a new kind of RemoteValue needs its own test
    // above this line.
    return std::get<bool>(v) ? "True" : "False";
}

// The result points at a static member, so it stays valid after the call; null means the key is
// not one of the five.
const RemoteConfigParameter* ParameterOf(std::string_view key) {
    for (const RemoteConfigParameter* p :
         {&RemoteConfig::Glory_Road_Level, &RemoteConfig::Glory_Road_First_Army, &RemoteConfig::Launch_Offer_Type,
          &RemoteConfig::First_Interstitial_Level, &RemoteConfig::Interstitial_Cooldown})
        if (p->ParamName() == key) return p;
    return nullptr;
}

}  // namespace

platform::RemoteValue RemoteConfig::GetKeyValue(const RemoteConfigParameter& parameter) {
    platform::World* world = platform::World::TryCurrent();
    if (!world) return DefaultOf(parameter);
    const platform::IRemoteConfig& remote = platform::ServicesOf(*world).remoteConfig();
    // The try covers the key listing as well as the typed read, so a failure in either is logged
    // and ends in the default.
    try {
        bool present = false;
        // Presence is checked before reading, so an absent key gives this class's default and not
        // whatever the getter returns for it.
        for (const std::string& key : remote.Keys())
            if (key == parameter.ParamName()) present = true;
        if (!present) return DefaultOf(parameter);
        switch (parameter.Type()) {
            case Param::String: return remote.GetString(parameter.ParamName());
            case Param::Long: return remote.GetLong(parameter.ParamName());
            case Param::Double: return remote.GetDouble(parameter.ParamName());
            case Param::Bool: return remote.GetBool(parameter.ParamName());
        }
    } catch (const std::exception& e) {
        Print::LogError(std::string("RemoteConfig -> GetKeyValue -> ") + e.what());
    }
    return DefaultOf(parameter);
}

void RemoteConfig::InstallIntoConstants() {
    // The service knows the defaults from the start, not only from the first
    // fetch: a value that does not read as its type takes its default, never 0.
    if (platform::World* world = platform::World::TryCurrent())
        platform::ServicesOf(*world).remoteConfig().SetDefaults(DefaultValues());
    Constants::RemoteSource source;
    // Captures nothing and finds the world when called, so the reader does not depend on the world
    // that installed it. With no world a known key still gives its built-in default; the fallback
    // serves only unknown keys and values AsInteger cannot convert.
    source.integer = [](std::string_view key, std::int64_t fallback) {
        const RemoteConfigParameter* p = ParameterOf(key);
        return p ? AsInteger(GetKeyValue(*p), fallback) : fallback;
    };
    source.text = [](std::string_view key, std::string_view fallback) {
        const RemoteConfigParameter* p = ParameterOf(key);
        return p ? AsText(GetKeyValue(*p)) : std::string(fallback);
    };
    Constants::SetRemoteSource(std::move(source));
}

void RemoteConfig::FetchAndActivate() {
    platform::World* world = platform::World::TryCurrent();
    if (!world) return;
    platform::IRemoteConfig& remote = platform::ServicesOf(*world).remoteConfig();
    remote.SetDefaults(DefaultValues());
    Print::Log("Fetching data...");
    remote.Fetch([](bool success) {
        // The answer may come after the world that asked has gone, so the world is looked up again
        // instead of being captured.
        platform::World* w = platform::World::TryCurrent();
        if (!w) return;
        // A failed fetch returns before activation, and the constants keep the values they have.
        if (!success) {
            Print::LogError("RemoteConfig fetch failed");
            return;
        }
        (void)platform::ServicesOf(*w).remoteConfig().Activate();
        // Must follow Activate: the constants read the active values, so the other order would
        // read the old ones again. It runs whatever Activate returns.
        Constants::OnRemoteConfigDownloaded();
    });
}
