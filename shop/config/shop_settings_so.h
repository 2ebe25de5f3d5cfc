#pragma once

#include "framework/config/custom_config_asset.h"

// The shop's configuration asset; the root asset only names it.
class ShopSettingsSO : public Template::Scriptable::CustomConfigAsset {};
