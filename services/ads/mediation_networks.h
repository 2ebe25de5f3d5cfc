#pragma once

#include <array>
#include <string_view>

// The mediation networks as the attribution SDK numbers them (1 to 11, in
// this order), lower case: an impression's network name is matched by
// containing one of them; no match is number 12.
inline constexpr std::array<std::string_view, 11> kMediationNetworks{
    "ironsource", "applovin", "admob", "fyber", "appodeal", "admost",
    "topon", "tradplus", "yandex", "chartboost", "unity",
};
