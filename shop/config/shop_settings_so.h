#pragma once

#include "framework/config/custom_config_asset.h"

// The shop's configuration asset; the root asset only names it. Its catalog
// comes with the shop.
class ShopSettingsSO : public Template::Scriptable::CustomConfigAsset {};
