#pragma once

#include <map>
#include <string>

#include "platform/services/remote_value.h"
#include "services/remote/remote_config_parameter.h"

// The five remote tuning keys with their types and built-in defaults, and
// the typed read of one of them from the remote configuration service.
class RemoteConfig {
public:
    static const RemoteConfigParameter Glory_Road_Level;
    static const RemoteConfigParameter Glory_Road_First_Army;
    static const RemoteConfigParameter Launch_Offer_Type;
    static const RemoteConfigParameter First_Interstitial_Level;
    static const RemoteConfigParameter Interstitial_Cooldown;

    // Key to built-in default.
    [[nodiscard]] static const std::map<std::string, platform::RemoteValue>& DefaultValues();

    // The active remote value read by the parameter's type, or the default
    // when the service holds no such key or fails (the failure is logged).
    [[nodiscard]] static platform::RemoteValue GetKeyValue(const RemoteConfigParameter& parameter);

    // Makes the game's constants read through GetKeyValue, and reads them now.
    static void InstallIntoConstants();

    // The unused-by-default fetch path: defaults to the service, fetch,
    // activate, then the constants are read again.
    static void FetchAndActivate();
};
